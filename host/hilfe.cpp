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
    const char* weiter;  // what goes on, under each page
    const char* tasten[12];
};

const Worte worte_de = {
    "Leertaste oder Klick: weiter - F1 oder Esc: zurück",
    {"DIE TASTEN", "",
     "Esc      im Vorspann: überspringen",
     "         im Menü: beenden?  im Spiel: abbrechen?",
     "         bei einer Frage: nein  am Spielende: weiter",
     "Leertaste  wo das Spiel auf einen Klick wartet",
     "M        die Musik aus und wieder an",
     "+ und -  die Musik lauter und leiser",
     "F11 oder Alt+Enter  Vollbild",
     "F12      das Bild speichern (PNG)",
     "F1       diese Hilfe", ""},
};

const Worte worte_en = {
    "Space or a click: next - F1 or Esc: back to the game",
    {"THE KEYS", "",
     "Esc      in the intro: skip it",
     "         in the menu: quit?  in a game: abort?",
     "         in a question: no  at the end: go on",
     "Space    where the game waits for a click",
     "M        the music off and on again",
     "+ and -  the music louder and softer",
     "F11 or Alt+Enter  fullscreen",
     "F12      save the picture (PNG)",
     "F1       this help", ""},
};

Regelbild regel;
uint8_t punkte[b * h];
uint32_t farben[256];

int regelbilder() {
    int n = 0;
    while (spielkunde().regelbild(n, regel)) ++n;
    return n;
}

}  // namespace

int hilfe_seiten() { return regelbilder() + 1; }

Schirmbild hilfe_seite(int seite, Sprache sprache) {
    const Worte& w = sprache == Sprache::en ? worte_en : worte_de;
    if (seite < regelbilder() && spielkunde().regelbild(seite, regel)) {
        std::memcpy(punkte, regel.punkte, sizeof punkte);
        for (int i = 0; i < 256; ++i) farben[i] = dac_farbe(regel.farben + 3 * i);
    } else {
        // The keys, light on dark.
        std::memset(punkte, 0, sizeof punkte);
        std::fill(std::begin(farben), std::end(farben), 0xFF000000u);
        farben[1] = 0xFFD0D0D0u;
        for (int z = 0; z < int(std::size(w.tasten)); ++z) text_malen(punkte, b, h, 12, 16 + 12 * z, w.tasten[z], 1);
    }
    return einblenden({punkte, b, h, farben}, w.weiter);
}
