/*
 * Drives the game rules through their global state: the tests set board, marker, direction and
 * scores directly, call a rule function and read the same globals back. That state outlives a
 * test, so the fixture resets it before the next one. Deals become repeatable by seeding the DOS
 * generator first, and the draw order can then be replayed with zufallszahl. The later tests cover
 * the parts of a turn: which tile may be taken, what taking it changes, whether the next line is
 * empty, who moves next and who has won.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <set>

#include "game/regeln.h"
#include "game/spielbild.h"
#include "pc/dos.h"

namespace {

class Regeln : public ::testing::Test {
protected:
    void SetUp() override { regeln_anfang(); }
};

// How often each code 0..23 lies on the live board.
std::array<int, 24> zaehlen() {
    // The code doubles as the index, so one above 23 on the board would count outside the array.
    // n[0] is the number of empty cells.
    std::array<int, 24> n{};
    for (auto& spalte_ : feld1)
        for (uint8_t code : spalte_) n[code]++;
    return n;
}

// Seeds before dealing, so the draws of feld_geben start at a known point. art 0 repeats the last
// board, 1 deals a full one, 2 one with gaps; gegner 0 is the computer, 1 a second person.
void geben(uint32_t saat, int16_t art, int16_t gegner = 0) {
    dos_srand(saat);
    menu[0] = art;
    menu[1] = gegner;
    feld_geben();
}

TEST_F(Regeln, StartwerteKommenZurueck) {
    // Each value set here differs from its start value, so a skipped reset shows.
    menu[0] = 0;
    menu[1] = 1;
    schwach = 0;
    ri = 1;
    atari = 1;
    gespielt = 1;
    feld2[3][4] = 7;
    regeln_anfang();
    EXPECT_EQ(menu[0], 2);
    EXPECT_EQ(menu[1], 0);
    EXPECT_EQ(schwach, 1);
    EXPECT_EQ(ri, 0);
    // atari is 0 although menu[1] = 0 stands for the computer: the menu's choice reaches atari
    // when a board is dealt.
    EXPECT_EQ(atari, 0);
    EXPECT_EQ(gespielt, 0);
    EXPECT_EQ(feld2[3][4], 0);
}

// Codes below 12 cost 2 * code, the others gain 2 * (code - 12): 11 gives -22, 23 gives 22. fw1
// takes the size of a loss, fw2 that of a gain, and code 12 counts as a gain of 0.
TEST_F(Regeln, SteinwertUndZwischenwerte) {
    struct Fall {
        uint8_t code;
        int16_t punkte, fw1, fw2;
    };
    // fw1/fw2 start at -1 as in a frame: only the one that applies changes.
    for (const Fall f : {Fall{1, -2, 2, -1}, Fall{11, -22, 22, -1}, Fall{12, 0, -1, 0},
                         Fall{13, 2, -1, 2}, Fall{23, 22, -1, 22}}) {
        fw1 = fw2 = -1;
        EXPECT_EQ(steinwert(f.code), f.punkte) << int(f.code);
        EXPECT_EQ(fw1, f.fw1) << int(f.code);
        EXPECT_EQ(fw2, f.fw2) << int(f.code);
    }
}

TEST_F(Regeln, ZufallszahlSkaliertDenGeneratorAufDenBereich) {
    for (int16_t n : {12, 200, 256}) {
        std::set<int16_t> gesehen;
        for (uint32_t saat = 0; saat < 20000; saat++) {
            dos_srand(saat);
            // The raw draw is taken first, then the seed is set again so that zufallszahl scales
            // the same number: 16384 with n = 12 gives 16384 * 12 / 32768 = 6. 32 bits hold the
            // product, which passes 16 bits.
            const int32_t r = dos_rand();
            dos_srand(saat);
            const int16_t z = zufallszahl(n);
            ASSERT_EQ(z, r * n / 32768);
            ASSERT_GE(z, 0);
            ASSERT_LT(z, n);
            gesehen.insert(z);
        }
        EXPECT_EQ(int(gesehen.size()), n);
    }
}

TEST_F(Regeln, VolleBrettHatJedenCodeSechsmal) {
    for (uint32_t saat : {1u, 2u, 99u, 12345u}) {
        ri = uint8_t(saat % 2);
        geben(saat, 1, 1);
        const auto n = zaehlen();
        // 23 codes six times fill 138 of the 144 cells. The losses of codes 1 to 11 cancel the
        // gains of 13 to 23, so the whole board sums to 0.
        EXPECT_EQ(n[0], 6);
        int summe = 0;
        for (uint8_t code = 1; code <= 23; code++) {
            EXPECT_EQ(n[code], 6) << "code " << int(code);
            summe += n[code] * punkte_von(code);
        }
        EXPECT_EQ(summe, 0);
        EXPECT_EQ(zufall, 0);
        EXPECT_EQ(atari, 0);
        EXPECT_EQ(dran, 0);
        EXPECT_EQ(gespielt, 1);
        EXPECT_EQ(std::memcmp(feld1, feld2, sizeof feld1), 0);
        // Dealing leaves the direction alone and stores it with the board.
        EXPECT_EQ(ri, saat % 2);
        EXPECT_EQ(ari, ri);
        EXPECT_EQ(aspalte, spalte);
        EXPECT_EQ(azeile, zeile);
        EXPECT_EQ(adran, 0);
    }
}

TEST_F(Regeln, BrettMitLueckenVerliertZufallSteine) {
    std::set<int16_t> werte;
    for (uint32_t saat = 1; saat <= 300; saat++) {
        geben(saat, 2);
        ASSERT_GE(zufall, 44);
        ASSERT_LE(zufall, 55);
        werte.insert(zufall);
        const auto n = zaehlen();
        // The gaps come on top of the 6 cells a full board leaves empty: zufall 44 leaves 94 tiles
        // and 50 empty cells.
        ASSERT_EQ(144 - n[0], 138 - zufall) << "seed " << saat;
        for (uint8_t code = 1; code <= 23; code++) ASSERT_LE(n[code], 6);
        ASSERT_EQ(atari, 1);
    }
    // 44 to 55 are 12 values, and the 300 seeds must reach both ends.
    EXPECT_EQ(werte.size(), 12u);
}

TEST_F(Regeln, GleicherSeedGibtGleichesBrettInDerZiehfolge) {
    geben(4711, 2);
    uint8_t erstes[12][12];
    std::memcpy(erstes, feld1, sizeof erstes);
    const uint8_t s = spalte, z = zeile;
    const int16_t l = zufall;

    geben(4711, 2);
    EXPECT_EQ(std::memcmp(erstes, feld1, sizeof erstes), 0);
    EXPECT_EQ(spalte, s);
    EXPECT_EQ(zeile, z);
    EXPECT_EQ(zufall, l);

    geben(4712, 2);
    EXPECT_NE(std::memcmp(erstes, feld1, sizeof erstes), 0);

    // Gap count, marker column, marker row ...
    dos_srand(4711);
    // l, s and z still belong to the deal with 4711, not to the one with 4712 made since. The
    // order of these three draws is what is tested.
    EXPECT_EQ(l, 44 + zufallszahl(12));
    EXPECT_EQ(s, zufallszahl(12));
    EXPECT_EQ(z, zufallszahl(12));
    // ... and on a full board the first tile's cell right after the marker.
    geben(4711, 1);
    // A full board draws no gap count, so the marker column is the first draw here.
    dos_srand(4711);
    EXPECT_EQ(spalte, zufallszahl(12));
    EXPECT_EQ(zeile, zufallszahl(12));
    const int16_t x = zufallszahl(12), y = zufallszahl(12);
    EXPECT_EQ(feld1[x][y], 1);
}

TEST_F(Regeln, WiederholungStelltDenAnfangHerUndBehaeltDenGegner) {
    ri = 1;
    geben(31, 1, 1);  // two people
    uint8_t gegeben[12][12];
    std::memcpy(gegeben, feld1, sizeof gegeben);
    const uint8_t s = spalte, z = zeile;

    // Play on a little, then change the menu's opponent and the direction.
    feld1[s][z] = 0;
    spalte = uint8_t((s + 1) % 12);
    ri = 0;
    dran = 1;
    punkte[0] = 14;
    anim = 2;
    animz = 50;
    // In a new deal this would bring in the computer. The repeat must keep atari at 0, and take
    // the direction 1 from the deal rather than the 0 set above.
    menu[1] = 0;
    menu[0] = 0;
    feld_geben();

    EXPECT_EQ(std::memcmp(gegeben, feld1, sizeof gegeben), 0);
    EXPECT_EQ(spalte, s);
    EXPECT_EQ(zeile, z);
    EXPECT_EQ(ri, 1);
    EXPECT_EQ(dran, 0);
    EXPECT_EQ(atari, 0);
    EXPECT_EQ(punkte[0], 0);
    EXPECT_EQ(anim, 0);
    EXPECT_EQ(animz, 0);
}

TEST_F(Regeln, OhneGespieltesBrettWirdNeuGegeben) {
    // 0 asks for a repeat, but SetUp has left gespielt at 0, so a full board is dealt instead.
    menu[0] = 0;
    dos_srand(5);
    feld_geben();
    EXPECT_EQ(zaehlen()[0], 6);
    EXPECT_EQ(gespielt, 1);
}

TEST_F(Regeln, AbwesendeSeiteKannNichtGewinnen) {
    atari = 0;
    abwesend_setzen();
    EXPECT_EQ(punkte[2], -10000);
    EXPECT_EQ(punkte[1], 0);
    // Cleared by hand, because abwesend_setzen writes the absent side's score and leaves the other
    // as it was.
    punkte[2] = 0;
    atari = 1;
    abwesend_setzen();
    EXPECT_EQ(punkte[1], -10000);
    EXPECT_EQ(punkte[2], 0);
}

TEST_F(Regeln, ErlaubtIstNurEinSteinDerMarkerlinie) {
    spalte = 4;
    zeile = 7;
    feld1[4][2] = 5;   // in the column
    feld1[9][7] = 12;  // in the row, worth 0
    feld1[9][2] = 20;  // in neither
    feld1[5][0] = 3;   // in neither; feld1[4][12] would read it
    struct Fall {
        uint8_t ri;
        int16_t x, y;
        bool erlaubt;
    };
    // ri 0 allows the marker's column, 1 its row. (4,5) and (3,7) lie on the line but are empty;
    // 12 and -1 are off the board and must be refused before the cell is read.
    for (const Fall f : {Fall{0, 4, 2, true}, Fall{0, 9, 7, false}, Fall{0, 4, 5, false},
                         Fall{0, 9, 2, false}, Fall{1, 9, 7, true}, Fall{1, 4, 2, false},
                         Fall{1, 3, 7, false}, Fall{1, 12, 7, false}, Fall{0, 4, -1, false},
                         Fall{0, 4, 12, false}}) {
        ri = f.ri;
        EXPECT_EQ(zug_erlaubt(f.x, f.y), f.erlaubt)
            << "ri " << int(f.ri) << " cell " << f.x << "," << f.y;
    }
}

TEST_F(Regeln, MarkerWandertAufDasLeereFeldUndDrehtSich) {
    spalte = 4;
    zeile = 7;
    feld1[4][2] = 5;
    feld1[9][2] = 12;
    atari = 1;
    dran = 2;
    punkte[2] = 3;

    // From the column: the next pick lies in row 2.
    punkt = steinwert(feld1[4][2]);
    // stein_nehmen adds punkt and does not work out the tile's value itself, so steinwert has to
    // run first. Code 5 costs 10, which takes the computer from 3 to -7.
    stein_nehmen(4, 2);
    EXPECT_EQ(feld1[4][2], 0);
    EXPECT_EQ(ri, 1);
    EXPECT_EQ(spalte, 4);
    EXPECT_EQ(zeile, 2);
    EXPECT_EQ(punkte[2], 3 - 10);
    EXPECT_TRUE(zug_erlaubt(9, 2));

    // From the row: a code-12 tile changes nothing in the score.
    dran = 0;
    punkt = steinwert(feld1[9][2]);
    stein_nehmen(9, 2);
    EXPECT_EQ(ri, 0);
    EXPECT_EQ(spalte, 9);
    EXPECT_EQ(zeile, 2);
    EXPECT_EQ(punkte[0], 0);
    EXPECT_EQ(punkte[2], -7);
}

TEST_F(Regeln, PunkteLaufenWie16BitUm) {
    struct Fall {
        int16_t vorher, punkt, nachher;
    };
    // 32760 + 20 = 32780 does not fit in 16 bits and becomes 32780 - 65536 = -32756.
    for (const Fall f : {Fall{32760, 20, -32756}, Fall{-32760, -22, 32754}, Fall{-10000, 4, -9996}}) {
        feld1[0][5] = 1;
        // stein_nehmen turns the direction, so it is set back to the column for each case.
        ri = 0;
        spalte = 0;
        dran = 0;
        punkte[0] = f.vorher;
        punkt = f.punkt;
        stein_nehmen(0, 5);
        EXPECT_EQ(punkte[0], f.nachher);
    }
}

TEST_F(Regeln, EndeSiehtNurAufDieNaechsteLinie) {
    spalte = 3;
    zeile = 8;
    for (int i = 0; i < 12; i++) feld1[3][i] = 9;  // the column is full
    // This cell belongs to both lines: clearing it empties row 8, while column 3 keeps eleven
    // tiles.
    feld1[3][8] = 0;
    ri = 1;  // but the row is next
    // Any value but 0 would do; it shows that finding the line empty resets the picture.
    zbild = 3;
    EXPECT_TRUE(linie_leer());
    EXPECT_EQ(zbild, 0);
    ri = 0;
    EXPECT_FALSE(linie_leer());
    feld1[11][8] = 14;
    ri = 1;
    EXPECT_FALSE(linie_leer());
}

// dran 1 is player 2 and 2 the computer. atari decides which of them follows player 1, and from
// either the turn goes back to 0.
TEST_F(Regeln, ZugfolgeMitUndOhneComputer) {
    atari = 0;
    dran = 0;
    spielerwechsel();
    EXPECT_EQ(dran, 1);
    spielerwechsel();
    EXPECT_EQ(dran, 0);
    atari = 1;
    spielerwechsel();
    EXPECT_EQ(dran, 2);
    spielerwechsel();
    EXPECT_EQ(dran, 0);
}

TEST_F(Regeln, SiegerUndErgebnisbild) {
    struct Fall {
        const char* was;
        uint8_t atari;
        int16_t p0, p1, p2;
        uint8_t dran, zbild;
    };
    // dran becomes the winner's index, or 255 for a draw. The absent side stands at -10000, as
    // abwesend_setzen leaves it, so it stays behind even when both real scores are below 0.
    const Fall faelle[] = {
        {"draw against the computer, below 0", 1, -8, -10000, -8, 255, 0},
        {"draw against the computer, above 0", 1, 30, -10000, 30, 255, 0},
        {"draw of two people at 0", 0, 0, 0, -10000, 255, 0},
        {"the computer wins", 1, 10, -10000, 12, 2, 1},
        {"player 1 beats the computer, both below 0", 1, -2, -10000, -40, 0, 2},
        {"the computer wins, both below 0", 1, -40, -10000, -2, 2, 1},
        {"player 1 beats player 2", 0, 6, 4, -10000, 0, 3},
        {"player 2 beats player 1, both below 0", 0, -30, -6, -10000, 1, 4},
    };
    for (const Fall& f : faelle) {
        atari = f.atari;
        punkte[0] = f.p0;
        punkte[1] = f.p1;
        punkte[2] = f.p2;
        dran = 0;
        sieger();
        EXPECT_EQ(dran, f.dran) << f.was;
        EXPECT_EQ(zbild, f.zbild) << f.was;
    }
}

}  // namespace
