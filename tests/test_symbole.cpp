// The program's icon in the sizes drawn for their pixels: whole, with no
// transparent hole, the marker's lit column standing out; and the window's.
#include <gtest/gtest.h>

#include <algorithm>

#include "test_daten.h"
#include "host/window/fenstersymbol.h"
#include "tools/symbole.h"

namespace {

constexpr int gezeichnet[] = {16, 32, 48, 64};

}  // namespace

TEST(Symbole, JedeGroesseDeckendBisAufDieAbgeschnittenenEcken) {
    for (int n : gezeichnet) {
        SCOPED_TRACE(n);
        const Bild b = symbol_bild(datensatz(), n);
        for (int y = 0; y < bild_hoehe; ++y)
            for (int x = 0; x < bild_breite; ++x) {
                const int ecke = std::min(x, n - 1 - x) + std::min(y, n - 1 - y);
                if (x >= n || y >= n || ecke == 0) {
                    ASSERT_EQ(lesen(b, x, y), 0) << x << "," << y;
                } else if (ecke >= 2) {
                    ASSERT_NE(lesen(b, x, y), 0) << x << "," << y;
                }
            }
    }
}

TEST(Symbole, DieSpalteDesMarkersIstHellerAlsIhreNachbarn) {
    // The corner of the board is 3 x 3 cells: the mean brightness of the
    // inner part of the top and of the bottom cell of each column.
    for (int n : gezeichnet) {
        SCOPED_TRACE(n);
        const Bild b = symbol_bild(datensatz(), n);
        auto hell = [&](int c, int r) {
            int summe = 0, zahl = 0;
            for (int y = n * (5 * r + 1) / 15; y < n * (5 * r + 4) / 15; ++y)
                for (int x = n * (5 * c + 1) / 15; x < n * (5 * c + 4) / 15; ++x, ++zahl)
                    summe += helligkeit(b.farben, lesen(b, x, y));
            return summe / zahl;
        };
        for (int r : {0, 2}) {
            EXPECT_GT(hell(1, r), hell(0, r)) << "row " << r;
            EXPECT_GT(hell(1, r), hell(2, r)) << "row " << r;
        }
    }
}

// The window's icon, compiled into the program, is the one the generator
// draws now, pixel for pixel.
TEST(Symbole, DasFensterHatDasSymbol) {
    ASSERT_EQ(fenstersymbol_seite, fenstersymbol_groesse);
    const std::vector<uint32_t> soll = symbol_pixel(datensatz(), fenstersymbol_groesse);
    ASSERT_EQ(soll.size(), size_t(fenstersymbol_seite * fenstersymbol_seite));
    EXPECT_TRUE(std::equal(soll.begin(), soll.end(), fenstersymbol));
}
