#include "tools/dialog.h"

#include "tools/farben.h"
#include "tools/rahmen.h"
#include "tools/stil.h"

namespace {

using namespace farbe;

void taste(Bild& b, int x, int y, const char* wort, uint8_t rampe) {
    // 58 x 12: the click area of the button, edge pixels included.
    tafel(b, x, y, 58, 12, uint8_t(rampe + 4), uint8_t(rampe + 6), uint8_t(rampe + 1));
    const std::string w = cp437(wort);
    text_schatten(b, w, x + (58 - text_breite(w) + 1) / 2, y + 3, creme + 6, rampe);
}

void kasten(Bild& b, int y, const char* const (&zeilen)[2], const Texte& t) {
    tafel(b, 0, y, 203, 86, stahl + 3, stahl + 6, stahl + 1);
    for (int z = 2; z < 84; ++z) linie(b, 2, y + z, 200, y + z, stahl + 3 + (z < 30));
    kante(b, 1, y + 1, 201, 84, stahl + 6, stahl + 1);
    // The computer asks: its portrait goes in the mount at (7, 6).
    rechteck(b, 3, y + 2, 49, 50, gold + 3);
    kante(b, 3, y + 2, 49, 50, gold + 6, gold + 1);
    fassung(b, 7, y + 6, 41, 42);
    gold_schrift(b, cp437(zeilen[0]), 2, 127, y + 11);
    gold_schrift(b, cp437(zeilen[1]), 2, 127, y + 32);
    linie(b, 6, y + 58, 196, y + 58, stahl + 1);
    linie(b, 6, y + 59, 196, y + 59, stahl + 5);
    taste(b, 42, y + 68, t.nein, rot);
    taste(b, 103, y + 68, t.ja, gruen);
}

}  // namespace

Bild dialog_bild(const Texte& t) {
    Bild b;
    grundpalette(b);
    kasten(b, 0, t.abbrechen, t);
    kasten(b, 87, t.beenden, t);
    return b;
}
