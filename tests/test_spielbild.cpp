// The board drawn from the game state onto page 4.
#include <cstring>

#include "game/regeln.h"
#include "game/spielbild.h"
#include "graphics/seiten.h"
#include "media/font.h"
#include "media/maus.h"
#include "testmaschine.h"

namespace {

// Page 1 all colour 3; on the sprite sheet the lit tiles (rows 0..31) are
// colour 1, the ordinary ones (rows 64..95) colour 2, and everything else 9.
class Spielbild : public Testmaschine {
protected:
    void SetUp() override {
        Testmaschine::SetUp();
        regeln_anfang();
        std::memset(kit1, 3, seite_bytes);
        std::memset(kit2, 9, seite_bytes);
        std::memset(kit2, 1, 32 * 320);
        std::memset(kit2 + 64 * 320, 2, 32 * 320);
        std::memset(feld1, 7, sizeof feld1);
        feld1[4][4] = 0;  // an empty cell in the marker's column
        feld1[9][4] = 0;
        spalte = 4;
        zeile = 6;
        dran = 255;
    }
    static uint8_t zelle(int c, int r) { return kit4[(4 + 16 * r + 8) * 320 + 3 + 20 * c + 10]; }
};

}  // namespace

TEST_F(Spielbild, MarkerlinieLeuchtetUndIstGerahmt) {
    for (uint8_t richtung : {0, 1}) {
        ri = richtung;
        grundscreen(0);
        for (int c = 0; c < 12; ++c)
            for (int r = 0; r < 12; ++r) {
                bool in_linie = richtung == 0 ? c == spalte : r == zeile;
                uint8_t soll = feld1[c][r] == 0 ? 3 : in_linie ? 1 : 2;
                ASSERT_EQ(zelle(c, r), soll) << int(richtung) << " " << c << "," << r;
            }
        if (richtung == 0) {
            // Column frame on the column's first pixel column and the next column's.
            for (int y = 4; y <= 194; ++y) {
                ASSERT_EQ(kit4[y * 320 + 83], 255) << y;
                ASSERT_EQ(kit4[y * 320 + 103], 255) << y;
            }
            EXPECT_NE(kit4[195 * 320 + 83], 255);
            EXPECT_NE(kit4[3 * 320 + 83], 255);
        } else {
            // Row frame on the row's first and last pixel rows.
            for (int x = 3; x <= 242; ++x) {
                ASSERT_EQ(kit4[100 * 320 + x], 255) << x;
                ASSERT_EQ(kit4[115 * 320 + x], 255) << x;
            }
            EXPECT_NE(kit4[100 * 320 + 243], 255);
        }
        std::vector<uint8_t> mit(kit4, kit4 + seite_bytes);
        grundscreen(1);
        int anders = 0;
        for (int i = 0; i < seite_bytes; ++i)
            if (kit4[i] != mit[i]) {
                ++anders;
                ASSERT_EQ(mit[i], 255);
            }
        EXPECT_EQ(anders, richtung == 0 ? 2 * 191 : 2 * 240) << "only the two lines differ";
    }
}

TEST_F(Spielbild, ZuganzeigeZeigtDieSeiteAmZug) {
    // Distinct colours for plates and portraits on the sprite sheet.
    std::memset(kit2 + 96 * 320, 20, 90 * 320);
    for (int y = 139; y < 181; ++y) std::memset(kit2 + y * 320, 21, 126);
    for (int y = 96; y < 138; ++y) std::memset(kit2 + y * 320 + 126, 22, 42 * 3);
    for (int y = 165; y < 178; ++y) std::memset(kit2 + y * 320 + 126, 23, 60);
    struct Fall {
        uint8_t dran;
        uint8_t platte, bild;
    };
    for (Fall f : {Fall{255, 3, 3}, Fall{2, 23, 22}, Fall{1, 20, 21}}) {
        dran = f.dran;
        grundscreen(0);
        EXPECT_EQ(kit4[55 * 320 + 280], f.platte) << int(f.dran);
        EXPECT_EQ(kit4[20 * 320 + 280], f.bild) << int(f.dran);
    }
}

TEST_F(Spielbild, ZeigerBleibtAufDerSeite) {
    for (auto [x, y] : {std::pair{319, 199}, {311, 192}, {0, 0}}) {
        mx = int16_t(x), my = int16_t(y);
        zeige_maus();
        EXPECT_LE(mx, 310);
        EXPECT_LE(my, 191);
    }
}

// The panel shows the scores of the two sides that play, player 1's above,
// below player 2's or the computer's; never the absent side's -10000.
TEST_F(Spielbild, PunkteDerBeidenSpielendenSeiten) {
    fontload(ZELMOR_DATEN_DIR "/C_Z88.FNT");
    for (uint8_t gegen_computer : {0, 1}) {
        SCOPED_TRACE(int(gegen_computer));
        atari = gegen_computer;
        punkte[0] = 12, punkte[1] = -34, punkte[2] = 56;
        abwesend_setzen();
        std::memset(kit5, 3, seite_bytes);
        zeige_punkte();
        const std::vector<uint8_t> panel(kit5, kit5 + seite_bytes);
        std::memset(kit5, 3, seite_bytes);
        fprintz(5, 12, 307, 106, 0, -1);
        fprintz(5, gegen_computer ? 56 : -34, 307, 154, 0, -1);
        EXPECT_TRUE(std::equal(panel.begin(), panel.end(), kit5));
    }
}
