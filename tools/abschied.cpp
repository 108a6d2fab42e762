#include "tools/abschied.h"

#include <cmath>

#include "tools/farben.h"
#include "tools/stil.h"
#include "tools/texte.h"

namespace {

using namespace farbe;

constexpr int berge = abschied_vorne;  // 141..149 the hills, three colours each
constexpr int mond = 150;              // 150..155

// The skyline of a ridge: a height for every column.
int kamm(int x, double hoehe, double weite, int saat) {
    return int(hoehe - 18 * rauschen(x / weite, 0.5, saat) - 8 * rauschen(x / (weite / 3), 0.5, saat + 1));
}

}  // namespace

Bild abschied_bild(const Texte& t) {
    Bild b;
    grundpalette(b);
    // Each ridge: its body, a glow under the rim, the moonlit rim; the
    // farther ones paler in the haze.
    const RGB huegel[9] = {{12, 11, 28}, {17, 16, 36}, {28, 27, 48}, {7, 6, 18},  {11, 10, 26},
                           {22, 21, 40}, {2, 2, 7},    {6, 6, 16},   {16, 15, 32}};
    for (int i = 0; i < 9; ++i) farbe_setzen(b, berge + i, huegel[i]);
    verlauf(b, mond, 6, {{40, 40, 36}, {63, 63, 56}});
    // The moon, lit from the left.
    const Ellipse scheibe{258, 44, 22, 22};
    malen(b, 230, 16, 286, 72, scheibe, [](int x, int y) {
        return uint8_t(mond + kugel(x + 0.5 - 258, y + 0.5 - 44, 22, 22, 6));
    });
    // Three ridges, the nearest darkest, each with a lit rim.
    const double hoehe[3] = {150, 168, 186}, weite[3] = {70, 45, 30};
    for (int r = 0; r < 3; ++r)
        for (int x = 0; x < 320; ++x) {
            const int oben = kamm(x, hoehe[r], weite[r], 20 + r);
            for (int y = oben; y < 200; ++y)
                punkt(b, x, y, uint8_t(berge + 3 * r + (y == oben ? 2 : y - oben < 3 ? 1 : 0)));
        }
    for (int z = 0; z < 2; ++z)
        if (*t.abschied[z]) gold_schrift(b, cp437(t.abschied[z]), 4, 160, 40 + 36 * z);
    text_mitte(b, cp437(t.danke), 160, 186, creme + 4);
    return b;
}
