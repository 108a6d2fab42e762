#include "host/web/leinwand.h"

#include <vector>

#include "host/aenderungen.h"
#include "host/web/js.h"

namespace {

Aenderungen aenderungen;
std::vector<uint8_t> zeilen;
std::vector<uint32_t> rgba;  // the canvas's pixels, bytes R, G, B, A
int breite = 0, hoehe = 0;

// 0xAARRGGBB to the bytes R, G, B, A of a little-endian word.
uint32_t als_rgba(uint32_t f) { return 0xFF000000u | (f & 0xFF) << 16 | (f & 0xFF00) | (f >> 16 & 0xFF); }

}  // namespace

void leinwand_zeigen(const Schirmbild& bild) {
    if (aenderungen.vergleichen(bild, zeilen) == 0) return;
    if (bild.b != breite || bild.h != hoehe) {
        breite = bild.b;
        hoehe = bild.h;
        rgba.assign(size_t(breite) * size_t(hoehe), 0);
        leinwand_groesse(breite, hoehe);
    }
    uint32_t farben[256];
    for (int i = 0; i < 256; ++i) farben[i] = als_rgba(bild.farben[i]);
    // Each run of changed rows in one piece.
    for (int r = 0; r < hoehe;) {
        if (!zeilen[size_t(r)]) {
            ++r;
            continue;
        }
        const int von = r;
        for (; r < hoehe && zeilen[size_t(r)]; ++r) {
            const uint8_t* q = bild.punkte + size_t(r) * size_t(breite);
            uint32_t* z = &rgba[size_t(r) * size_t(breite)];
            for (int x = 0; x < breite; ++x) z[x] = farben[q[x]];
        }
        leinwand_malen(&rgba[size_t(von) * size_t(breite)], breite, von, r - von);
    }
}
