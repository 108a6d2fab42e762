#include "tools/pcx_schreiben.h"

#include "tools/farben.h"

namespace {

void wort(std::vector<uint8_t>& d, size_t stelle, uint16_t w) {
    d[stelle] = uint8_t(w);
    d[stelle + 1] = uint8_t(w >> 8);
}

}  // namespace

std::vector<uint8_t> pcx_daten(const Bild& b) {
    std::vector<uint8_t> d(128);
    d[0] = 10;  // manufacturer
    d[1] = 5;   // version with a 256-colour palette
    d[2] = 1;   // run-length encoded
    d[3] = 8;   // bits per pixel
    wort(d, 8, bild_breite - 1);
    wort(d, 10, bild_hoehe - 1);
    wort(d, 12, bild_breite);
    wort(d, 14, bild_hoehe);
    d[65] = 1;  // one plane
    wort(d, 66, bild_breite);
    wort(d, 68, 1);  // colour palette
    // Runs stop at the end of each row, as PCX readers expect.
    for (int y = 0; y < bild_hoehe; ++y) {
        const uint8_t* zeile = &b.pix[size_t(y) * bild_breite];
        for (int x = 0; x < bild_breite;) {
            int n = 1;
            while (x + n < bild_breite && n < 63 && zeile[x + n] == zeile[x]) ++n;
            if (n > 1 || zeile[x] >= 0xC0) d.push_back(uint8_t(0xC0 | n));
            d.push_back(zeile[x]);
            x += n;
        }
    }
    d.push_back(12);
    for (uint8_t v : b.farben) d.push_back(auf_8bit(v));
    return d;
}

size_t pcx_strom(const std::vector<uint8_t>& datei) { return datei.size() - 128 - 768; }
