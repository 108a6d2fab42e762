// Whole games on the headless machine: a player at the mouse against each
// strategy or a second player, every pick checked against the rules.
#include <cstring>
#include <string>

#include "game/regeln.h"
#include "game/spielbild.h"
#include "game/zustand.h"
#include "graphics/seiten.h"
#include "media/maus.h"
#include "music/zelsnd.h"
#include "pc/uhr.h"
#include "spiel_fixture.h"
#include "wissen/schirme.h"

namespace {

// The board as it was before the last pick, to check the pick against.
struct Schatten {
    uint8_t feld[12][12];
    uint8_t spalte, zeile, ri, dran;
    int16_t punkte[3];
    int zuege;
} schatten;

void merken() {
    std::memcpy(schatten.feld, feld1, sizeof feld1);
    schatten.spalte = spalte;
    schatten.zeile = zeile;
    schatten.ri = ri;
    schatten.dran = dran;
    std::memcpy(schatten.punkte, punkte, sizeof punkte);
}

// One pick by schatten.dran must lie between the shadow and the board.
void zug_pruefen() {
    int weg = 0, x = -1, y = -1;
    for (int c = 0; c < 12; ++c)
        for (int r = 0; r < 12; ++r)
            if (feld1[c][r] != schatten.feld[c][r]) {
                EXPECT_EQ(feld1[c][r], 0);
                ++weg, x = c, y = r;
            }
    ASSERT_EQ(weg, 1) << "exactly one tile per turn";
    uint8_t code = schatten.feld[x][y];
    if (schatten.ri == 0) {
        EXPECT_EQ(x, schatten.spalte) << "a pick from the marker's column";
        EXPECT_EQ(ri, 1);
        EXPECT_EQ(zeile, y);
        EXPECT_EQ(spalte, schatten.spalte);
    } else {
        EXPECT_EQ(y, schatten.zeile) << "a pick from the marker's row";
        EXPECT_EQ(ri, 0);
        EXPECT_EQ(spalte, x);
        EXPECT_EQ(zeile, schatten.zeile);
    }
    for (int s = 0; s < 3; ++s)
        EXPECT_EQ(punkte[s], s == schatten.dran ? plus16(schatten.punkte[s], punkte_von(code)) : schatten.punkte[s]);
    ++schatten.zuege;
    merken();
}

bool endpruefung_gemacht;

void ende_pruefen() {
    endpruefung_gemacht = true;
    // The line of the next pick is empty.
    for (int k = 0; k < 12; ++k) EXPECT_EQ(ri == 0 ? feld1[spalte][k] : feld1[k][zeile], 0);
    int16_t a = punkte[0], b = atari ? punkte[2] : punkte[1];
    uint8_t sieger_soll = a > b ? 0 : b > a ? (atari ? 2 : 1) : 255;
    EXPECT_EQ(dran, sieger_soll);
    uint8_t bild_soll = sieger_soll == 255 ? 0 : sieger_soll == 2 ? 1 : sieger_soll == 1 ? 4 : atari ? 2 : 3;
    EXPECT_EQ(zbild, bild_soll);
}

// A player at the mouse: on a human turn the pointer stands on the first
// legal tile of the marker's line; the button goes down for three polls and
// up for three, so every frame sees position and button together.
int16_t ziel_x = 160, ziel_y = 100;
unsigned umfrage;

void spieler(Regs& r) {
    delay(1);
    Schirm s = schirm_jetzt();
    if (s == Schirm::game || s == Schirm::computer) {
        if (dran != schatten.dran) zug_pruefen();
    } else if (s == Schirm::end && !endpruefung_gemacht) {
        zug_pruefen();
        ende_pruefen();
    }
    if (s == Schirm::game) {
        ziel_x = 300, ziel_y = 190;  // no legal tile: the abort area
        for (int k = 0; k < 12; ++k) {
            int c = ri == 0 ? spalte : k, z = ri == 0 ? k : zeile;
            if (feld1[c][z]) {
                ziel_x = int16_t(13 + 20 * c), ziel_y = int16_t(12 + 16 * z);
                break;
            }
        }
    } else if (s == Schirm::dialog) {
        ziel_x = 170, ziel_y = 133;
    }
    ++umfrage;
    r.bx = (umfrage / 3) % 2;
    r.cx = uint16_t(ziel_x * 2);
    r.dx = uint16_t(ziel_y);
}

class Partie : public SpielTest {
protected:
    void SetUp() override {
        SpielTest::SetUp();
        setvect(0x33, getvect(0x33), spieler);
        endpruefung_gemacht = false;
        schatten.zuege = 0;
        umfrage = 0;
    }
};

}  // namespace

TEST_F(Partie, SpielerGegenJedeStrategieUndZweiSpieler) {
    struct Fall {
        const char* name;
        int16_t gegner;
        uint8_t schwach;
        int16_t art;
    };
    const Fall faelle[] = {
        {"weak computer, full board", 0, 1, 1},
        {"strong computer, board with gaps", 0, 0, 2},
        {"two players, full board", 1, 1, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        endpruefung_gemacht = false;
        schatten.zuege = 0;
        menu[0] = f.art;
        menu[1] = f.gegner;
        schwach = f.schwach;
        // The shadow must start from the dealt board: deal as the game
        // start will (same seed state), by replaying it.
        feld_geben();
        std::memcpy(feld2, feld1, sizeof feld2);
        menu[0] = 0;
        spiel_vorbereiten();
        gleiches_feld();
        abwesend_setzen();
        merken();
        ASSERT_FALSE(spielen());
        EXPECT_TRUE(endpruefung_gemacht);
        EXPECT_GT(schatten.zuege, 10);
        EXPECT_EQ(atari, f.gegner == 0 ? 1 : 0);
        // The roll-in leaves the result picture one row lower on the screen.
        for (int y = 10; y <= 190; ++y)
            for (int x = 10; x <= 236; ++x) ASSERT_EQ(px(0, x, y), px(3, x, y - 1)) << x << "," << y;
    }
}
