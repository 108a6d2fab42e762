#include "tools/bild.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

void punkt(Bild& b, int x, int y, uint8_t f) {
    if (x >= 0 && x < bild_breite && y >= 0 && y < bild_hoehe) b.pix[y * bild_breite + x] = f;
}

uint8_t lesen(const Bild& b, int x, int y) {
    if (x < 0 || x >= bild_breite || y < 0 || y >= bild_hoehe) return 0;
    return b.pix[y * bild_breite + x];
}

void rechteck(Bild& b, int x, int y, int breit, int hoch, uint8_t f) {
    for (int yy = y; yy < y + hoch; ++yy)
        for (int xx = x; xx < x + breit; ++xx) punkt(b, xx, yy, f);
}

void umriss(Bild& b, int x, int y, int breit, int hoch, uint8_t f) {
    kante(b, x, y, breit, hoch, f, f);
}

void linie(Bild& b, int x0, int y0, int x1, int y1, uint8_t f) {
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int fehler = dx + dy;
    for (;;) {
        punkt(b, x0, y0, f);
        if (x0 == x1 && y0 == y1) return;
        const int e2 = 2 * fehler;
        if (e2 >= dy) { fehler += dy; x0 += sx; }
        if (e2 <= dx) { fehler += dx; y0 += sy; }
    }
}

void kante(Bild& b, int x, int y, int breit, int hoch, uint8_t hell, uint8_t dunkel) {
    linie(b, x, y + hoch - 1, x + breit - 1, y + hoch - 1, dunkel);
    linie(b, x + breit - 1, y, x + breit - 1, y + hoch - 1, dunkel);
    linie(b, x, y, x + breit - 2, y, hell);
    linie(b, x, y, x, y + hoch - 2, hell);
}

void kopieren(const Bild& quelle, int x, int y, int breit, int hoch, Bild& ziel, int zx,
              int zy, bool durchsichtig) {
    for (int yy = 0; yy < hoch; ++yy)
        for (int xx = 0; xx < breit; ++xx) {
            const uint8_t f = lesen(quelle, x + xx, y + yy);
            if (!durchsichtig || f) punkt(ziel, zx + xx, zy + yy, f);
        }
}

bool Ellipse::operator()(int x, int y) const {
    const double u = (x + 0.5 - cx) / rx, v = (y + 0.5 - cy) / ry;
    return u * u + v * v <= 1.0;
}

bool Vieleck::operator()(int x, int y) const {
    const double px = x + 0.5, py = y + 0.5;
    bool drin = false;
    for (int i = 0, j = ecken - 1; i < ecken; j = i++) {
        const double xi = xy[2 * i], yi = xy[2 * i + 1], xj = xy[2 * j], yj = xy[2 * j + 1];
        if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) drin = !drin;
    }
    return drin;
}

int kugel(double dx, double dy, double rx, double ry, int stufen) {
    const double nx = dx / rx, ny = dy / ry;
    const double nz = std::sqrt(std::max(0.0, 1.0 - nx * nx - ny * ny));
    const double lx = -0.45, ly = -0.55, lz = 0.70;  // already of length 1
    const double licht = std::max(0.0, nx * lx + ny * ly + nz * lz);
    const int s = int(0.15 * stufen + licht * 0.85 * stufen);
    return std::clamp(s, 0, stufen - 1);
}

void farbe_setzen(Bild& b, int index, RGB c) {
    b.farben[3 * index] = c.r;
    b.farben[3 * index + 1] = c.g;
    b.farben[3 * index + 2] = c.b;
}

void verlauf(Bild& b, int start, int n, std::initializer_list<RGB> stopps) {
    const RGB* s = stopps.begin();
    const int abschnitte = int(stopps.size()) - 1;  // at least two stops
    for (int i = 0; i < n; ++i) {
        const double t = n > 1 ? double(i) / (n - 1) * abschnitte : 0.0;
        const int k = std::min(int(t), abschnitte - 1);
        const double u = t - k;
        auto mix = [u](uint8_t p, uint8_t q) { return uint8_t(std::lround(p + (q - p) * u)); };
        farbe_setzen(b, start + i,
                     {mix(s[k].r, s[k + 1].r), mix(s[k].g, s[k + 1].g), mix(s[k].b, s[k + 1].b)});
    }
}

uint8_t zufall(int x, int y, int saat) {
    uint32_t h = uint32_t(x) * 0x8da6b343u ^ uint32_t(y) * 0xd8163841u ^ uint32_t(saat) * 0xcb1ab31fu;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return uint8_t(h >> 8);
}

double rauschen(double x, double y, int saat) {
    const int ix = int(std::floor(x)), iy = int(std::floor(y));
    const double fx = x - ix, fy = y - iy;
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    auto w = [&](int a, int b) { return zufall(ix + a, iy + b, saat) / 255.0; };
    const double oben = w(0, 0) + (w(1, 0) - w(0, 0)) * sx;
    const double unten = w(0, 1) + (w(1, 1) - w(0, 1)) * sx;
    return oben + (unten - oben) * sy;
}
