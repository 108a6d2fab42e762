#include "tools/menue.h"

#include <cmath>
#include <numbers>

#include "tools/farben.h"
#include "tools/stil.h"

namespace {

using namespace farbe;

constexpr int himmel = 16;   // 16..47 the background, dark to less dark
constexpr int tafelfarbe = 48;  // 48..51 the panels

// An 11 x 8 click box; the menu draws its bars and marks inside, in
// colour 233 on the dark window.
void kaestchen(Bild& b, int x, int y) {
    rechteck(b, x - 1, y - 1, 13, 10, gold + 2);
    kante(b, x - 1, y - 1, 13, 10, gold + 1, gold + 5);
    rechteck(b, x, y, 11, 8, stahl);
    rechteck(b, x + 1, y + 1, 9, 6, led_dunkel);
}

// The window behind a 35 x 8 label at (x, y).
void anzeige(Bild& b, int x, int y) {
    rechteck(b, x - 2, y - 2, 39, 12, gold + 2);
    kante(b, x - 2, y - 2, 39, 12, gold + 1, gold + 5);
    rechteck(b, x - 1, y - 1, 37, 10, stahl);
    rechteck(b, x, y, 35, 8, led_dunkel);
}

void beschriftung(Bild& b, int x, int y, const char* t) {
    text_schatten(b, cp437(t), x, y, creme + 6, stahl);
}

}  // namespace

Bild menue_bild(const Texte& t) {
    Bild b;
    grundpalette(b);
    verlauf(b, himmel, 32, {{2, 2, 10}, {10, 6, 24}, {24, 10, 30}});
    verlauf(b, tafelfarbe, 4, {{4, 4, 14}, {10, 10, 26}});
    farbe_setzen(b, 52, {8, 4, 20});  // the title's outline
    // The ring: gold with one bright gleam that the cycle carries along.
    for (int i = 0; i < 32; ++i) {
        const double g = std::pow(0.5 + 0.5 * std::cos(2 * std::numbers::pi * i / 32), 3);
        farbe_setzen(b, ring + i, {uint8_t(44 + 19 * g), uint8_t(28 + 33 * g), uint8_t(4 + 50 * g)});
    }
    for (int y = 0; y < 200; ++y) linie(b, 0, y, 319, y, uint8_t(himmel + y * 32 / 200));

    // The title, its face running through the ring along the diagonal.
    const Schriftzug titel{gross("ZELMOR", 8), 2, 4};
    const int tx = 160 - titel.form.breit / 2;
    schriftzug(b, titel, tx, 10, 52, stahl, 0,
               [](int mx, int my) { return uint8_t(ring + (mx + my) / 3 % 32); });
    text_mitte(b, cp437(t.untertitel), 160, 84, creme + 4);

    // Two panels: the game on the left, the settings on the right.
    tafel(b, 24, 102, 150, 86, tafelfarbe + 1, tafelfarbe + 3, tafelfarbe);
    tafel(b, 176, 102, 138, 86, tafelfarbe + 1, tafelfarbe + 3, tafelfarbe);
    text_mitte(b, cp437(t.spiel), 99, 107, gold + 6);
    text_mitte(b, cp437(t.einstellungen), 245, 107, gold + 6);
    for (int x : {28, 180}) linie(b, x, 116, x + (x < 100 ? 141 : 129), 116, gold + 2);

    for (int y : {120, 133, 146, 159, 172}) {
        kaestchen(b, 31, y);
        kaestchen(b, 182, y);
    }
    beschriftung(b, 49, 121, t.gleiches_feld);
    beschriftung(b, 49, 134, t.neues_feld);
    beschriftung(b, 49, 147, t.feld_mit_luecken);
    beschriftung(b, 49, 160, t.starten);
    anzeige(b, 49, 173);
    beschriftung(b, 90, 173, t.gegner);
    beschriftung(b, 200, 121, t.gegen_computer);
    beschriftung(b, 200, 134, t.zwei_spieler);
    anzeige(b, 221, 147);
    beschriftung(b, 261, 147, t.zuerst);
    anzeige(b, 221, 160);
    beschriftung(b, 261, 160, t.musik);
    beschriftung(b, 200, 173, t.ende);
    // The two buttons without a setting get a sign of their own.
    for (int i = 0; i < 3; ++i) linie(b, 35 + i, 161 + i, 35 + i, 165 - i, gruen + 6);
    linie(b, 185, 174, 189, 178, rot + 6);
    linie(b, 189, 174, 185, 178, rot + 6);
    return b;
}
