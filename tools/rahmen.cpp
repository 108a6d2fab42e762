#include "tools/rahmen.h"

#include "tools/farben.h"
#include "tools/schrift.h"
#include "tools/texte.h"

namespace {

using namespace farbe;

void punktefeld(Bild& b, int y) {
    // Black digits end at x 307 on row y + 4.
    fassung(b, 258, y, 54, 16);
    for (int z = 0; z < 16; ++z) linie(b, 258, y + z, 311, y + z, z < 8 ? creme + 5 : creme + 4);
    kante(b, 258, y, 54, 16, creme + 6, creme + 2);
}

void knopf(Bild& b, const std::string& t) {
    rechteck(b, 243, 181, 77, 19, stahl);
    for (int z = 182; z < 199; ++z) linie(b, 244, z, 318, z, z < 190 ? rot + 4 : rot + 3);
    kante(b, 244, 182, 75, 17, rot + 6, rot + 1);
    text_schatten(b, t, 243 + (77 - text_breite(t)) / 2, 187, creme + 6, rot);
}

}  // namespace

void fassung(Bild& b, int x, int y, int breit, int hoch) {
    rechteck(b, x - 2, y - 2, breit + 4, hoch + 4, stahl);
    kante(b, x - 2, y - 2, breit + 4, hoch + 4, stahl + 1, stahl + 6);
}

Bild rahmen_bild(const Texte& t) {
    Bild b;
    grundpalette(b);
    rechteck(b, 0, 0, 242, 200, stahl + 2);
    // Brushed steel, the board's edge a dark line on x 242.
    for (int y = 0; y < 200; ++y) linie(b, 243, y, 319, y, stahl + 3 + (y % 3 == 0));
    kante(b, 243, 0, 77, 200, stahl + 5, stahl + 1);
    linie(b, 242, 0, 242, 199, stahl);

    // The turn indicator: portrait in a gold mount, name plate beneath.
    rechteck(b, 259, 0, 49, 48, gold + 3);
    kante(b, 259, 0, 49, 48, gold + 6, gold + 1);
    fassung(b, 263, 3, 41, 42);
    for (int z = 0; z < 42; ++z) linie(b, 263, 3 + z, 303, 3 + z, stahl + 1 + z / 21);
    text_mitte(b, cp437(t.am_zug), 284, 21, stahl + 3);
    fassung(b, 255, 49, 60, 13);
    rechteck(b, 255, 49, 60, 13, stahl + 2);
    linie(b, 246, 67, 316, 67, stahl + 1);
    linie(b, 246, 68, 316, 68, stahl + 5);

    // The two sides: name plate and score field each.
    for (int y : {77, 125}) {
        fassung(b, 255, y, 60, 13);
        rechteck(b, 255, y, 60, 13, stahl + 2);
        punktefeld(b, y + 25);
    }
    knopf(b, cp437(t.abbruch));
    return b;
}
