#include "tools/animationen.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/farben.h"

namespace {

constexpr double mx = 9.5, my = 7.5;  // the cell's middle

// The cell's pixels by their distance from the middle, the vertical
// squeezed so that round shapes fill the 20 x 16 cell.
template <class Farbe>
void zelle(Bild& b, int x, int y, Farbe farbe) {
    for (int v = 0; v < 16; ++v)
        for (int u = 0; u < 20; ++u) {
            const double dx = u - mx, dy = (v - my) * 1.25;
            const uint8_t f = farbe(dx, dy, std::sqrt(dx * dx + dy * dy), u, v);
            if (f) punkt(b, x + u, y + v, f);
        }
}

// A ragged edge: the radius changes with the direction.
double zacken(double dx, double dy, int saat) {
    const double w = std::atan2(dy, dx) + std::numbers::pi;
    const int sektor = int(w / (2 * std::numbers::pi) * 9) % 9;
    return 0.75 + 0.25 * zufall(sektor, 0, saat) / 255.0;
}

}  // namespace

void verlust_bild(Bild& b, int x, int y, int k) {
    using namespace farbe;
    if (k < 4) {  // a growing fireball
        const double radius = 3.0 + 2.0 * k;
        zelle(b, x, y, [&](double dx, double dy, double d, int, int) -> uint8_t {
            const double r = radius * zacken(dx, dy, k);
            if (d > r) return 0;
            const int glut = 7 - k - int(d / r * 5);
            return glut >= 0 ? uint8_t(feuer + glut) : uint8_t(rot + 2);
        });
        return;
    }
    // Then five puffs of smoke drift apart and thin out.
    const double weg = 3.0 + 2.5 * (k - 4), groesse = 3.6 - 0.7 * (k - 4);
    for (int i = 0; i < 5; ++i) {
        const double w = 2 * std::numbers::pi * i / 5 + 0.4;
        const double px = mx + weg * std::cos(w), py = my + weg * 0.8 * std::sin(w) - (k - 4);
        zelle(b, x, y, [&](double, double, double, int u, int v) -> uint8_t {
            const double du = u - px, dv = v - py, d = std::sqrt(du * du + dv * dv);
            if (d > groesse) return 0;
            return uint8_t(stahl + 5 - (k - 4) - (du + dv > 1.0 ? 2 : 0));
        });
    }
}

void gewinn_bild(Bild& b, int x, int y, int k) {
    using namespace farbe;
    // A four-pointed star that grows and then bursts into a ring of sparks.
    const double stern[7] = {3, 6, 9, 8, 5, 3, 0};
    const double ring[7] = {0, 0, 4, 6, 8, 9.5, 10.5};
    zelle(b, x, y, [&](double dx, double dy, double d, int, int) -> uint8_t {
        const double s = stern[k];
        if (s > 0) {
            const double form = std::sqrt(std::abs(dx)) + std::sqrt(std::abs(dy));
            if (form <= std::sqrt(s)) {
                const double t = form / std::sqrt(s);
                return t < 0.35 ? hell : uint8_t(gold + 7 - int(t * 4));
            }
        }
        if (ring[k] > 0 && std::abs(d - ring[k]) < 0.8) {
            // Sparks at eight places on the ring.
            const double w = std::atan2(dy, dx) / (2 * std::numbers::pi) * 8;
            if (std::abs(w - std::round(w)) < 0.18) return k < 5 ? hell : uint8_t(gold + 11 - k);
        }
        return 0;
    });
}
