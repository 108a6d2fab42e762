#include "tools/titel.h"

#include <cmath>

#include "tools/farben.h"
#include "tools/steine.h"
#include "tools/stil.h"

namespace {

using namespace farbe;

constexpr int himmel = 16;  // 16..47 sky, night to dusk
constexpr int boden = 48;   // 48..63 the board's squares, near (dark) to far
constexpr int linien = 64;  // 64..79 its glowing lines, far (dim) to near
constexpr int chrom = 80;   // 80..95
constexpr int rand_farbe = 96;
constexpr int horizont = 112;

void palette(Bild& b) {
    grundpalette(b);
    verlauf(b, himmel, 32, {{0, 0, 6}, {12, 4, 24}, {40, 12, 30}, {63, 34, 20}});
    verlauf(b, boden, 16, {{3, 2, 9}, {16, 6, 22}});      // near to far
    verlauf(b, linien, 16, {{24, 8, 28}, {56, 30, 58}});  // far to near
    chrom_palette(b, chrom);
    farbe_setzen(b, rand_farbe, {6, 2, 14});
}

void himmel_malen(Bild& b, int bis) {
    for (int y = 0; y < bis; ++y) linie(b, 0, y, 319, y, uint8_t(himmel + y * 32 / horizont));
}

// The board seen from above its near edge: squares and glowing lines that
// run to the horizon and fade into the dusk.
void ebene(Bild& b) {
    constexpr double feld = 4.0, ferne = 90.0;
    for (int y = horizont; y < 200; ++y) {
        const double z = 1600.0 / (y - horizont + 4);  // distance of this row
        const double zeile_tief = z * z / 1600;         // depth one row covers
        const int nebel = std::min(15, int(15 * z / ferne));
        const double fz = z / feld - std::floor(z / feld);
        for (int x = 0; x < 320; ++x) {
            const double wx = (x - 159.5) * z / 160;
            const double fx = wx / feld - std::floor(wx / feld);
            const bool quer = fz < zeile_tief / feld, laengs = fx < z / 160 / feld;
            uint8_t f = uint8_t(boden + nebel);
            if (z < ferne && (quer || laengs)) f = uint8_t(linien + 15 - nebel);
            punkt(b, x, y, f);
        }
    }
}

}  // namespace

Bild titel_bild(const Texte& t) {
    Bild b;
    palette(b);
    himmel_malen(b, horizont);
    ebene(b);
    chrom_schrift(b, "ZELMOR", 8, 160, 18, chrom, rand_farbe);
    text_mitte(b, cp437(t.untertitel), 160, 92, creme + 6);
    text_schatten(b, "VERSION 1.0", 250, 191, stahl + 6, stahl);
    return b;
}

Bild regeln_bild(const Texte& t) {
    Bild b;
    palette(b);
    himmel_malen(b, 200);
    chrom_schrift(b, cp437(t.regeln_titel), 4, 160, 6, chrom, rand_farbe);
    tafel(b, 14, 42, 292, 142, rand_farbe, himmel + 10, stahl);
    int y = 50;
    for (const char* z : t.regeln) {
        text_schatten(b, cp437(z), 26, y, creme + 6, stahl);
        y += 10;
    }
    stein(b, 240, 112, 4, false);
    stein(b, 264, 112, 19, false);
    return b;
}
