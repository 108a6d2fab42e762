#include "tools/vorspann.h"

#include <cmath>
#include <numbers>

#include "tools/farben.h"
#include "tools/stil.h"
#include "tools/texte.h"

namespace {

using namespace farbe;

constexpr int chrom = 16;   // 16..31
constexpr int glut = 32;    // 32..47 the star's and the fox's warm ramp
constexpr int rand_farbe = 48;

void palette(Bild& b) {
    grundpalette(b);
    chrom_palette(b, chrom);
    verlauf(b, glut, 16, {{24, 4, 0}, {60, 28, 4}, {63, 56, 20}, {63, 63, 56}});
    farbe_setzen(b, rand_farbe, {6, 8, 22});
    verlauf(b, rand_farbe + 1, 5, {{8, 10, 30}, {2, 3, 10}});  // the band, middle to edge
}

// A five-pointed star, lit from the upper left.
void stern(Bild& b, double cx, double cy, double r) {
    double ecken[20];
    for (int i = 0; i < 10; ++i) {
        const double w = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const double ri = i % 2 ? r * 0.42 : r;
        ecken[2 * i] = cx + ri * std::cos(w);
        ecken[2 * i + 1] = cy + ri * std::sin(w);
    }
    const Vieleck v{ecken, 10};
    malen(b, int(cx - r), int(cy - r), int(cx + r), int(cy + r), v, [&](int x, int y) {
        // Each of the ten facets is flat: brightness by its direction to the light.
        const double w = std::atan2(y + 0.5 - cy, x + 0.5 - cx);
        const int facette = int(std::floor((w + std::numbers::pi / 2) / (std::numbers::pi / 5) + 10)) % 10;
        const double mitte = -std::numbers::pi / 2 + (facette + 0.5) * std::numbers::pi / 5;
        const double licht = 0.5 + 0.5 * std::cos(mitte + 2.3);
        return uint8_t(glut + 3 + int(licht * 12));
    });
}

// The phrase under the fox ("SPIELE PRÄSENTIEREN"): its first word stands
// in the second logo, the second rises in as the piece of "WEX0.MCP" at
// (0, 155), 100 x 16, which ends at (135, 131). The two words are laid out
// as one line of the font, centred, so the gap between them is the font's
// own word gap.
constexpr int stueck_x = 135, stueck_y = 131, stueck_quelle_y = 155;
int zeile_links(const Texte& t) { return 160 - text_breite(cp437(t.vorne) + " " + cp437(t.hinten)) / 2; }
int hinten_links(const Texte& t) { return zeile_links(t) + text_breite(cp437(t.vorne) + " "); }

// Tall narrow lettering in gold with a dark outline, 16 rows high.
void hoch_gold(Bild& b, const std::string& t, int x, int y) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) text(b, t, x + dx, y + 1 + dy, rand_farbe, 1, 2);
    Bild form;
    text(form, t, 0, 0, 1, 1, 2);
    for (int py = 0; py < 14; ++py)
        for (int px = 0; px < text_breite(t); ++px)
            if (lesen(form, px, py)) punkt(b, x + px, y + 1 + py, uint8_t(gold + 7 - py * 5 / 13));
}

}  // namespace

Bild logo1_bild() {
    Bild b;
    palette(b);
    for (int i = 0; i < 3; ++i) {  // rings of light behind the star
        const Ellipse e{160, 62, 52.0 - 6 * i, 52.0 - 6 * i};
        malen(b, 100, 2, 220, 122, e, [&](int, int) { return uint8_t(glut + i); });
    }
    stern(b, 160, 64, 46);
    chrom_schrift(b, "STERNWERK", 4, 160, 122, chrom, rand_farbe);
    text_mitte(b, "S  O  F  T  W  A  R  E", 160, 164, 10);
    return b;
}

Bild band_bild(const Texte& t) {
    Bild b;
    palette(b);
    // The band: a dark bar between two gold lines, the words on it.
    for (int y = 4; y < 36; ++y) linie(b, 0, y, 319, y, uint8_t(rand_farbe + 1 + std::abs(y - 20) / 4));
    for (int y : {3, 36}) linie(b, 0, y, 319, y, gold + 5);
    chrom_schrift(b, cp437(t.zusammen), 2, 160, 13, chrom, rand_farbe);
    hoch_gold(b, cp437(t.hinten), hinten_links(t) - stueck_x, stueck_quelle_y);
    return b;
}

Bild logo2_bild(const Texte& t) {
    Bild b;
    palette(b);
    // A fox's head from flat facets: ears, brow, cheeks, muzzle.
    struct Facette {
        double p[8];
        int ecken;
        int farbe;
    };
    const Facette kopf[] = {
        {{120, 18, 140, 52, 112, 54, 0, 0}, 3, glut + 6},   // left ear
        {{200, 18, 208, 54, 180, 52, 0, 0}, 3, glut + 4},   // right ear
        {{124, 28, 136, 50, 120, 50, 0, 0}, 3, glut + 13},  // inner ears
        {{196, 28, 200, 50, 184, 50, 0, 0}, 3, glut + 11},
        {{112, 54, 160, 46, 160, 86, 0, 0}, 3, glut + 8},   // brow
        {{208, 54, 160, 46, 160, 86, 0, 0}, 3, glut + 6},
        {{112, 54, 160, 86, 128, 92, 100, 74}, 4, glut + 14},  // white cheeks
        {{208, 54, 160, 86, 192, 92, 220, 74}, 4, glut + 12},
        {{128, 92, 160, 86, 160, 116, 0, 0}, 3, glut + 9},  // muzzle
        {{192, 92, 160, 86, 160, 116, 0, 0}, 3, glut + 7},
    };
    // Drawn at three quarters of the coordinates above, from the top.
    auto klein = [](double v, double mitte) { return mitte + (v - mitte) * 0.75; };
    for (const auto& f : kopf) {
        double p[8];
        for (int i = 0; i < 2 * f.ecken; i += 2) {
            p[i] = klein(f.p[i], 160);
            p[i + 1] = klein(f.p[i + 1], 18) - 10;
        }
        malen(b, 90, 0, 230, 90, Vieleck{p, f.ecken}, [&](int, int) { return uint8_t(f.farbe); });
    }
    for (double ax : {145.0, 175.0}) {  // eyes and nose
        const Ellipse auge{ax, 44, 3, 2.2};
        malen(b, int(ax) - 4, 40, int(ax) + 4, 48, auge, [](int, int) { return stahl; });
    }
    const Ellipse nase{160, 78, 4.5, 3};
    malen(b, 154, 74, 166, 82, nase, [](int, int) { return stahl; });
    chrom_schrift(b, "ROTFUCHS", 4, 160, 92, chrom, rand_farbe);
    hoch_gold(b, cp437(t.vorne), zeile_links(t), stueck_y);
    return b;
}
