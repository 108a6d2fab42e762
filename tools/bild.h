#pragma once
// A picture as the game stores it: 320 x 200 palette indices and a palette
// of 256 entries in DAC levels 0..63, plus the small drawing kit used by
// every picture of the data set.
#include <array>
#include <cstdint>
#include <initializer_list>

inline constexpr int bild_breite = 320;
inline constexpr int bild_hoehe = 200;

struct RGB {
    uint8_t r, g, b;
};

struct Bild {
    std::array<uint8_t, bild_breite * bild_hoehe> pix{};
    std::array<uint8_t, 768> farben{};
};

void punkt(Bild& b, int x, int y, uint8_t f);  // outside the picture: ignored
uint8_t lesen(const Bild& b, int x, int y);    // outside: 0
void rechteck(Bild& b, int x, int y, int breit, int hoch, uint8_t f);
void umriss(Bild& b, int x, int y, int breit, int hoch, uint8_t f);
void linie(Bild& b, int x0, int y0, int x1, int y1, uint8_t f);
// One-pixel bevel: top and left edge hell, bottom and right edge dunkel.
void kante(Bild& b, int x, int y, int breit, int hoch, uint8_t hell, uint8_t dunkel);
// Copies a rectangle of quelle to (zx, zy); colour 0 is skipped when durchsichtig.
void kopieren(const Bild& quelle, int x, int y, int breit, int hoch, Bild& ziel, int zx,
              int zy, bool durchsichtig = false);

// Paints every pixel of the box x0..x1, y0..y1 for which innen(x, y) holds
// with faerbung(x, y); a colour of 0 from it leaves the pixel alone.
template <class Innen, class Faerbung>
void malen(Bild& b, int x0, int y0, int x1, int y1, Innen innen, Faerbung faerbung) {
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (innen(x, y)) {
                const uint8_t f = faerbung(x, y);
                if (f) punkt(b, x, y, f);
            }
}

// Inside tests for malen.
struct Ellipse {
    double cx, cy, rx, ry;
    bool operator()(int x, int y) const;
};
struct Vieleck {
    const double* xy;  // x0, y0, x1, y1, ...
    int ecken;
    bool operator()(int x, int y) const;
};

// Light from the upper left on a ball of radii rx, ry: step 0..stufen-1
// (brightest last) for the point dx, dy from its centre.
int kugel(double dx, double dy, double rx, double ry, int stufen);

// Palette entries start..start+n-1 as an even blend over the given stops.
void verlauf(Bild& b, int start, int n, std::initializer_list<RGB> stopps);
void farbe_setzen(Bild& b, int index, RGB c);

// Deterministic noise, the same on every machine: a hash 0..255 of a cell,
// and smooth value noise 0..1 with the given cell size.
uint8_t zufall(int x, int y, int saat);
double rauschen(double x, double y, int saat);
