/*
 * Builds the help page by page in one static picture: first the rules pictures spielkunde()
 * supplies, then a page of keys drawn as text. hilfe_seite fills the pixels and the palette, and
 * einblenden lays the line on what goes on over a copy of the pixels. The number of pages is not
 * kept but found anew by trying the pictures in turn.
 */
#include "host/hilfe.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "common/dac.h"
#include "host/einblendung.h"
#include "host/spielkunde.h"

namespace {

constexpr int b = 320, h = 200;

struct Worte {
    const char* titel;
    // einblenden cuts lines at 52 bytes here; the English text has exactly 52, so a longer one
    // would make the box a line higher.
    const char* weiter;  // what goes on, under each page
    Tastenhilfe hilfe;   // F1, the window's key for its help
    std::vector<Tastenhilfe> tasten;
};

const Worte worte_de = {
    "DIE TASTEN",
    "Leertaste oder Klick: weiter - F1 oder Esc: zurück",
    {"F1", {"diese Hilfe"}},
    {
        {"Esc",
         {"im Vorspann: überspringen", "im Menü: beenden?", "im Spiel: abbrechen?", "bei einer Frage: nein",
          "am Spielende und beim Abschied: weiter"}},
        {"Leertaste", {"wo das Spiel auf einen Klick wartet"}},
        {"M", {"die Musik aus und wieder an"}},
        {"+ und -", {"die Musik lauter und leiser"}},
        {"F11 oder Alt+Enter", {"Vollbild"}},
        {"F12", {"das Bild speichern (PNG)"}},
    },
};

const Worte worte_en = {
    "THE KEYS",
    "Space or a click: next - F1 or Esc: back to the game",
    {"F1", {"this help"}},
    {
        {"Esc",
         {"in the intro: skip it", "in the menu: quit?", "in a game: abort?", "in a question: no",
          "at a game's end and the farewell: go on"}},
        {"Space", {"where the game waits for a click"}},
        {"M", {"the music off and on again"}},
        {"+ and -", {"the music louder and softer"}},
        {"F11 or Alt+Enter", {"fullscreen"}},
        {"F12", {"save the picture (PNG)"}},
    },
};

const Worte& worte(Sprache sprache) { return sprache == Sprache::en ? worte_en : worte_de; }

Regelbild regel;
uint8_t punkte[b * h];
uint32_t farben[256];

// Tries the pictures from 0 up to the first that fails. Each try may overwrite regel.
int regelbilder() {
    int n = 0;
    while (spielkunde().regelbild(n, regel)) ++n;
    return n;
}

// The keys, light on dark: a key's parts one a line, after the key's
// column (or after the key where it is wider).
void tasten_malen(const Worte& w) {
    std::memset(punkte, 0, sizeof punkte);
    // Colour 1 is the only one that is not black, so einblenden takes 0 as the darkest and 1 as
    // the brightest, and its box matches the page.
    std::fill(std::begin(farben), std::end(farben), 0xFF000000u);
    farben[1] = 0xFFD0D0D0u;
    constexpr size_t spalte = 9;
    int y = 16;
    const auto zeile = [&y](const std::string& text) {
        text_malen(punkte, b, h, 12, y, text, 1);
        y += 12;
    };
    zeile(w.titel);
    y += 12;
    const auto eintragen = [&zeile](const Tastenhilfe& t) {
        const std::string taste = t.taste;
        // "Esc" is padded to 9 columns; "Leertaste" fills all 9 and gets two spaces instead, so
        // its text starts at column 11.
        std::string vorne = taste.size() < spalte ? taste + std::string(spalte - taste.size(), ' ') : taste + "  ";
        for (const char* teil : t.teile) {
            zeile(vorne + teil);
            vorne = std::string(spalte, ' ');
        }
    };
    for (const Tastenhilfe& t : w.tasten) eintragen(t);
    eintragen(w.hilfe);
}

}  // namespace

const std::vector<Tastenhilfe>& hilfe_tasten(Sprache sprache) { return worte(sprache).tasten; }

int hilfe_seiten() { return regelbilder() + 1; }

Schirmbild hilfe_seite(int seite, Sprache sprache) {
    const Worte& w = worte(sprache);
    // Counting has left regel in another state, so the wanted page is read again after it. If that
    // fails, the keys are shown instead.
    if (seite < regelbilder() && spielkunde().regelbild(seite, regel)) {
        std::memcpy(punkte, regel.punkte, sizeof punkte);
        for (int i = 0; i < 256; ++i) farben[i] = dac_farbe(regel.farben + 3 * i);
    } else {
        tasten_malen(w);
    }
    return einblenden({punkte, b, h, farben}, w.weiter);
}
