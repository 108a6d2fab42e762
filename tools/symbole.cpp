#include "tools/symbole.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>

#include "common/png.h"
#include "tools/datensatz.h"
#include "tools/farben.h"
#include "tools/steine.h"
#include "tools/vorschau.h"

namespace {

using namespace farbe;

// The blue board of the first game.
constexpr int brett = zel000_hintergrund + 3;

// How a size is drawn: cells of feld pixels (a tile and the grid line
// before it), the steel frame's width around the board.
struct Plan {
    int groesse, feld, rand;
};
constexpr Plan plaene[] = {{16, 5, 0}, {32, 9, 2}, {48, 15, 1}, {64, 19, 3}};

// Points of the tiles, [row][column]; the middle cell is the emptied one.
// One digit each, so that the 48 pixel tiles can carry them.
constexpr int werte[3][3] = {{-8, 6, 4}, {2, 0, -6}, {-4, -2, 8}};
constexpr int mitte = 1;

const Plan& plan_fuer(int groesse) {
    for (const Plan& p : plaene)
        if (p.groesse >= groesse) return p;
    return plaene[std::size(plaene) - 1];
}

// A tile of n x n pixels: below 8 only its two shades, at 8 a bevel and a
// bold sign, from 14 on the game's look with outline, bevel and number.
void kachel(Bild& b, int x, int y, int n, int wert, bool licht) {
    const Steinfarben f = steinfarben(wert, licht);
    rechteck(b, x, y, n, n / 2, f.oben);
    rechteck(b, x, y + n / 2, n, n - n / 2, f.unten);
    if (n < 8) {
        linie(b, x, y, x + n - 1, y, f.licht);
        return;
    }
    if (n < 14) {
        kante(b, x, y, n, n, f.licht, f.schatten);
        const int m = x + n / 2, z = y + n / 2;
        rechteck(b, m - 2, z - 1, 4, 2, f.ziffer);
        if (wert > 0) rechteck(b, m - 1, z - 2, 2, 4, f.ziffer);
        return;
    }
    kante(b, x + 1, y + 1, n - 2, n - 2, f.licht, f.schatten);
    // Outline with cut corners, as on the board.
    linie(b, x + 1, y, x + n - 2, y, f.umriss);
    linie(b, x + 1, y + n - 1, x + n - 2, y + n - 1, f.umriss);
    linie(b, x, y + 1, x, y + n - 2, f.umriss);
    linie(b, x + n - 1, y + 1, x + n - 1, y + n - 2, f.umriss);
    const int oben = y + (n - 7) / 2 - 1;  // the digits' 7 rows in the middle
    stein_zahl(b, x + 2, oben + 1, n - 3, wert, f.ziffer_schatten);
    stein_zahl(b, x + 1, oben, n - 3, wert, f.ziffer);
}

// The emptied cell: a hollow in the board's material, its floor and its
// dark upper and left rim in the colours of the board's first cell.
void mulde(Bild& b, const Bild& grund, int x, int y, int n) {
    std::array<int, 256> zahl{};
    for (int yy = 5; yy < 18; ++yy)
        for (int xx = 4; xx < 21; ++xx) ++zahl[lesen(grund, xx, yy)];
    const auto boden = uint8_t(std::max_element(zahl.begin(), zahl.end()) - zahl.begin());
    rechteck(b, x, y, n, n, boden);
    if (n < 8) return;
    const uint8_t rand = lesen(grund, 3, 4);
    linie(b, x, y, x + n - 1, y, rand);
    linie(b, x, y, x, y + n - 1, rand);
}

// A raised steel frame rand pixels wide, its corners rounded off.
void rahmen(Bild& b, int groesse, int rand) {
    for (int y = 0; y < groesse; ++y)
        for (int x = 0; x < groesse; ++x) {
            const int ring = std::min({x, y, groesse - 1 - x, groesse - 1 - y});
            if (ring >= rand) continue;
            const bool lichtseite = x + y < groesse - 1;
            punkt(b, x, y, ring == 0                ? stahl
                           : ring == 1 && rand > 2 ? (lichtseite ? stahl + 5 : stahl + 1)
                                                    : stahl + 3);
        }
}

void ecken_runden(Bild& b, int groesse, int rand) {
    const int schnitt = rand > 2 ? 2 : 1;
    auto aussen = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= groesse || y >= groesse) return true;
        const int ex = std::min(x, groesse - 1 - x), ey = std::min(y, groesse - 1 - y);
        return ex + ey < schnitt;
    };
    for (int y = 0; y < groesse; ++y)
        for (int x = 0; x < groesse; ++x)
            if (aussen(x, y))
                punkt(b, x, y, 0);
            else if (aussen(x - 1, y) || aussen(x + 1, y) || aussen(x, y - 1) || aussen(x, y + 1))
                punkt(b, x, y, stahl);
}

}  // namespace

Bild symbol_bild(const Datensatz& d, int groesse) {
    const Plan& p = plan_fuer(groesse);
    const Bild& grund = d.zel000[brett];
    Bild b;
    b.farben = grund.farben;
    rahmen(b, p.groesse, p.rand);
    const int o = p.rand, n = p.feld - 1, weit = 3 * p.feld + 1;
    rechteck(b, o, o, weit, weit, stahl);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            const int x = o + 1 + c * p.feld, y = o + 1 + r * p.feld;
            if (r == mitte && c == mitte)
                mulde(b, grund, x, y, n);
            else
                kachel(b, x, y, n, werte[r][c], c == mitte);
        }
    // The marker's line between two bright lines, as in a game.
    for (int c : {mitte, mitte + 1}) linie(b, o + c * p.feld, o, o + c * p.feld, o + weit - 1, hell);
    ecken_runden(b, p.groesse, p.rand);
    return b;
}

std::vector<uint32_t> symbol_pixel(const Datensatz& d, int groesse) {
    const Plan& p = plan_fuer(groesse);
    return vorschau_pixel(symbol_bild(d, groesse), d.zel000[brett].farben, groesse / p.groesse, p.groesse, p.groesse,
                          true);
}

bool symbole_schreiben(const Datensatz& d, const std::string& ordner) {
    bool gut = true;
    for (int groesse : symbol_groessen)
        gut = png_schreiben((ordner + "/" + std::to_string(groesse) + ".png").c_str(), groesse, groesse,
                            symbol_pixel(d, groesse).data(), true) &&
              gut;
    // The window's icon, compiled into the program as an array's elements.
    std::ofstream f(ordner + "/" + fenstersymbol_datei);
    f << "// Made by zelmor_daten: the window's icon, " << fenstersymbol_groesse << " x " << fenstersymbol_groesse
      << " pixels 0xAARRGGBB, row by row.\n";
    const std::vector<uint32_t> pixel = symbol_pixel(d, fenstersymbol_groesse);
    for (size_t i = 0; i < pixel.size(); ++i) {
        char zahl[16];
        std::snprintf(zahl, sizeof zahl, "0x%08x,", unsigned(pixel[i]));
        f << zahl << (i % 8 == 7 ? '\n' : ' ');
    }
    return bool(f.flush()) && gut;
}
