#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "game/regeln.h"
#include "opponent/schwach.h"
#include "opponent/stark.h"
#include "tests/test_gegner_stellungen.h"

namespace {

// Tile codes by their points: P(n) is worth +n, M(n) is worth -n.
constexpr uint8_t P(int n) { return uint8_t(12 + n / 2); }
constexpr uint8_t M(int n) { return uint8_t(n / 2); }

struct Stein {
    int16_t x, y;
    uint8_t code;
};

struct Fall {
    const char* warum;
    uint8_t ri, spalte, zeile;
    int16_t p0, p2;  // player 1, computer
    std::vector<Stein> steine;
    int16_t x, y;    // the cell that must be chosen
};

void PrintTo(const Fall& f, std::ostream* os) { *os << f.warum; }

void aufstellen(const Fall& f) {
    regeln_anfang();
    ri = f.ri;
    spalte = f.spalte;
    zeile = f.zeile;
    punkte[0] = f.p0;
    punkte[1] = -10000;
    punkte[2] = f.p2;
    for (const Stein& s : f.steine) feld1[s.x][s.y] = s.code;
}

// Most positions: the marker at (5, 11), the line is column 5, the reply lines are rows.
const Fall stark_faelle[] = {
    {"gleichauf: gierig, der groesste Gewinn, der erste von zweien, Regel 1a gilt nicht", 0, 5, 11, 0, 0,
     {{5, 1, P(4)}, {0, 1, M(2)}, {5, 3, P(10)}, {5, 6, P(10)}}, 5, 3},
    {"vorn mit nur Minussteinen: der kleinste Verlust, der erste von zweien", 0, 5, 11, 0, 10,
     {{5, 2, M(10)}, {5, 4, M(2)}, {5, 7, M(2)}, {0, 4, P(22)}}, 5, 4},
    {"hinten, 1a: ein Plusstein, dessen Antwortlinie nur einen Minusstein haelt", 0, 5, 11, 10, 0,
     {{5, 1, P(20)}, {3, 1, P(2)}, {5, 4, P(4)}, {0, 4, M(6)}}, 5, 4},
    {"hinten, 1a ohne jede Antwort: gierig, 1b wird nicht versucht", 0, 5, 11, 10, 0,
     {{5, 1, P(4)}, {5, 3, M(2)}, {0, 3, M(10)}, {5, 6, P(20)}, {0, 6, P(22)}}, 5, 6},
    {"hinten, 1a: ein Stein mit Code 12 zaehlt als Plusstein", 0, 5, 11, 10, 0,
     {{5, 2, P(0)}, {0, 2, M(2)}, {5, 4, P(10)}, {0, 4, P(12)}}, 5, 2},
    {"hinten: eine Antwort mit Code 12 zaehlt als Plusantwort", 0, 5, 11, 10, 0,
     {{5, 1, P(6)}, {0, 1, P(0)}, {5, 3, P(2)}, {0, 3, M(4)}}, 5, 3},
    {"hinten, 1b: ein Minusstein, nicht schlechter als die billigste Minusantwort", 0, 5, 11, 10, 0,
     {{5, 2, M(4)}, {0, 2, M(2)}, {5, 5, M(6)}, {1, 5, M(8)}, {2, 5, M(20)},
      {5, 8, M(2)}, {0, 8, P(2)}}, 5, 5},
    {"hinten, 1b: ein Verlust gleich dem der Antwort genuegt", 0, 5, 11, 10, 0,
     {{5, 2, M(8)}, {0, 2, M(6)}, {5, 5, M(6)}, {1, 5, M(6)}, {5, 8, M(2)}, {0, 8, P(2)}},
     5, 5},
    {"hinten, 1b laesst im ersten Durchgang keine Antwort: gierig, kein spaeterer Durchgang", 0, 5, 11, 10, 0,
     {{5, 2, M(20)}, {5, 5, M(6)}, {1, 5, M(8)}, {5, 7, M(4)}, {0, 7, P(2)}}, 5, 7},
    {"hinten, 1b findet nichts: gierig nimmt den kleinsten Verlust", 0, 5, 11, 10, 0,
     {{5, 2, M(10)}, {0, 2, M(2)}, {5, 4, M(8)}, {0, 4, P(4)}}, 5, 4},
    {"hinten, 2: der erste ohne groessere Plusantwort, eine gleiche ist erlaubt", 0, 5, 11,
     10, 0,
     {{5, 0, P(12)}, {0, 0, P(14)}, {5, 1, P(10)}, {0, 1, P(10)}, {5, 3, P(14)},
      {0, 3, P(10)}}, 5, 1},
    {"hinten, 3: Gewinn 20 gegen 22 (-2) vor Gewinn 4 gegen 24 (-20), bei Gleichstand der erste", 0,
     5, 11, 10, 0,
     {{5, 1, P(2)}, {0, 1, P(22)}, {5, 6, P(18)}, {0, 6, P(20)}, {5, 9, P(20)},
      {0, 9, P(22)}}, 5, 6},
    {"hinten unter null: -6 liegt hinter 2, Regel 1a spielt", 0, 5, 11, 2, -6,
     {{5, 1, P(20)}, {3, 1, P(2)}, {5, 4, P(4)}, {0, 4, M(6)}}, 5, 4},
    {"Zeilenlinie: die Antwortlinien sind Spalten, 1a", 1, 11, 7, 10, 0,
     {{2, 7, P(20)}, {2, 0, P(2)}, {6, 7, P(4)}, {6, 3, M(2)}}, 6, 7},
    {"Zeilenlinie, gleichauf: gierig entlang der Zeile", 1, 11, 7, 0, 0,
     {{2, 7, P(4)}, {6, 7, P(20)}, {6, 3, P(22)}}, 6, 7},
};

const Fall schwach_faelle[] = {
    {"+2 gegen eine Antwort -4 (6) schlaegt +22 allein (0)", 0, 5, 11, 0, 0,
     {{5, 1, P(2)}, {0, 1, M(4)}, {5, 3, P(22)}}, 5, 1},
    {"Antworten mit Code 12 zaehlen nicht: -10 gilt 0, mehr als -2", 0, 5, 11, 0, 0,
     {{5, 2, M(10)}, {0, 2, P(0)}, {1, 2, P(0)}, {5, 4, P(2)}, {0, 4, P(4)}}, 5, 2},
    {"normal, beide bei 12: +4 allein beendet das Spiel nach negativen Werten", 0, 5, 11, 12, 12,
     {{5, 1, M(2)}, {0, 1, P(2)}, {5, 4, P(4)}, {5, 8, P(20)}, {0, 8, M(2)}}, 5, 4},
    {"normal, beide bei 12: +4 allein uebergangen nach einem Wert 0", 0, 5, 11, 12, 12,
     {{5, 1, P(2)}, {0, 1, P(2)}, {5, 4, P(4)}, {5, 8, P(20)}, {0, 8, M(2)}}, 5, 8},
    {"vorn: ein Minusstein allein beendet das Spiel und bleibt vorn", 0, 5, 11, 0, 20,
     {{5, 3, M(6)}, {5, 7, P(20)}, {0, 7, M(2)}}, 5, 3},
    {"vorn: ein Minusstein allein, der nur zum Gleichstand fuehrte, beendet es nicht", 0, 5, 11, 0, 6,
     {{5, 3, M(6)}, {5, 7, P(20)}, {0, 7, M(2)}}, 5, 7},
    {"Aufholmodus: Steine allein in ihrer Antwortlinie werden uebersprungen", 0, 5, 11, 10, 0,
     {{5, 1, P(20)}, {5, 3, M(2)}, {0, 3, P(2)}, {5, 6, M(4)}, {0, 6, M(10)}}, 5, 6},
    {"Aufholmodus: ein einzelner Stein mit Wert 0 wird fuer eine -4 uebersprungen", 0, 5, 11, 10, 0,
     {{5, 1, P(20)}, {5, 3, M(2)}, {0, 3, P(2)}, {5, 6, M(4)}, {0, 6, P(4)}}, 5, 3},
    {"hinten mit einer vollen Antwortlinie: Normalmodus, darf das Spiel hinten beenden", 0, 5, 11,
     30, 0, {{5, 1, P(4)}, {5, 3, M(10)}, {0, 3, P(2)}}, 5, 1},
    {"Aufholmodus, jeder Stein allein: der erste Stein, nicht der leere Index 0", 0, 5, 11, 10, 0,
     {{0, 0, M(2)}, {1, 0, M(2)}, {5, 2, M(4)}, {5, 6, P(10)}, {0, 9, P(2)}, {1, 9, P(2)}},
     5, 2},
    {"bei Gleichstand der kleinste Index", 0, 5, 11, 0, 0,
     {{5, 2, P(2)}, {0, 2, M(2)}, {5, 7, P(2)}, {0, 7, M(2)}}, 5, 2},
    {"Zeilenlinie: die Antwortlinien sind Spalten", 1, 11, 7, 0, 0,
     {{2, 7, P(10)}, {2, 0, P(20)}, {6, 7, P(2)}, {6, 3, M(4)}}, 6, 7},
};

class StarkeWahl : public ::testing::TestWithParam<Fall> {};
class SchwacheWahl : public ::testing::TestWithParam<Fall> {};

void pruefen(const Fall& f, Wahl (*wahl)()) {
    aufstellen(f);
    const Wahl w = wahl();
    EXPECT_EQ(w.fehler, 0);
    EXPECT_EQ(w.x, f.x) << f.warum;
    EXPECT_EQ(w.y, f.y) << f.warum;
}

TEST_P(StarkeWahl, NimmtDieZelleDerRegel) { pruefen(GetParam(), wahl_ueberlegt); }
TEST_P(SchwacheWahl, NimmtDieZelleDerRegel) { pruefen(GetParam(), wahl_ok); }

INSTANTIATE_TEST_SUITE_P(Faelle, StarkeWahl, ::testing::ValuesIn(stark_faelle));
INSTANTIATE_TEST_SUITE_P(Faelle, SchwacheWahl, ::testing::ValuesIn(schwach_faelle));

TEST(SchwacheWerte, AlleinUndNurCode12AntwortenZaehlenNull) {
    aufstellen({"", 0, 5, 11, 0, 0,
                {{5, 1, P(2)}, {0, 1, M(4)}, {5, 3, P(22)}, {5, 5, M(22)}, {5, 7, M(10)},
                 {0, 7, P(0)}, {5, 9, P(6)}, {0, 9, P(0)}, {1, 9, P(10)}, {2, 9, M(8)}},
                0, 0});
    wahl_ok();
    EXPECT_EQ(hw[1], 6);
    EXPECT_EQ(hw[3], 0);
    EXPECT_EQ(hw[5], 0);
    EXPECT_EQ(hw[7], 0);
    EXPECT_EQ(hw[9], 6 - 10);  // the best reply, not the first
    EXPECT_EQ(leer[9], 4);
    EXPECT_EQ(hoppla, 3);
}

TEST(LeereLinie, MeldetDenFehler) {
    for (uint8_t r : {0, 1}) {
        aufstellen({"", r, 5, 11, 10, 0, {{0, 0, P(4)}, {4, 10, M(2)}}, 0, 0});
        const Wahl s = wahl_ueberlegt();
        EXPECT_EQ(s.fehler, r == 0 ? 1 : 2);
        EXPECT_EQ(s.x, 0);
        EXPECT_EQ(s.y, 0);
        EXPECT_EQ(wahl_ok().fehler, 1);
    }
}

TEST(Bereich, AusserhalbDesBrettsIstFehler3Oder4) {
    struct Fall {
        int16_t x, y;
        uint8_t fehler;
    };
    for (const Fall f : {Fall{0, 0, 0}, Fall{11, 11, 0}, Fall{-1, 5, 3}, Fall{5, -1, 3},
                         Fall{12, 5, 4}, Fall{5, 12, 4}, Fall{-1, 12, 3}}) {
        EXPECT_EQ(bereich_fehler(Wahl{f.x, f.y}), f.fehler) << f.x << "," << f.y;
    }
}

// Largest gain, else smallest loss, first on ties: what the strong choice must
// be whenever the computer is not behind.
Wahl gierig_erwartet() {
    int best = -1, wert = 0;
    for (int k = 0; k < 12; k++) {
        const uint8_t c = ri == 0 ? feld1[spalte][k] : feld1[k][zeile];
        if (c > 11 && 2 * (c - 11) > wert) wert = 2 * (c - 11), best = k;
    }
    if (best < 0) {
        wert = 10000;
        for (int k = 0; k < 12; k++) {
            const uint8_t c = ri == 0 ? feld1[spalte][k] : feld1[k][zeile];
            if (c > 0 && c < 12 && 2 * c < wert) wert = 2 * c, best = k;
        }
    }
    return linie_zelle(best);
}

TEST(Zufallsstellungen, BeideWaehlenLegalStabilUndOhneNebenwirkung) {
    const auto liste = zufallsstellungen(20240601, 3000);
    std::vector<Wahl> stark, schwach_;
    int gierig = 0, hinten = 0;
    for (const Stellung& s : liste) {
        stellung_setzen(s);
        const Wahl a = wahl_ueberlegt();
        ASSERT_TRUE(gleich(stellung_merken(), s)) << "the strong choice changed the game";
        const Wahl b = wahl_ok();
        ASSERT_TRUE(gleich(stellung_merken(), s)) << "the weak choice changed the game";
        ASSERT_EQ(a.fehler, 0);
        ASSERT_EQ(b.fehler, 0);
        ASSERT_TRUE(zug_erlaubt(a.x, a.y)) << a.x << "," << a.y;
        ASSERT_TRUE(zug_erlaubt(b.x, b.y)) << b.x << "," << b.y;
        if (punkte[2] >= punkte[0]) {
            const Wahl g = gierig_erwartet();
            ASSERT_EQ(a.x, g.x);
            ASSERT_EQ(a.y, g.y);
            gierig++;
        } else {
            hinten++;
        }
        stark.push_back(a);
        schwach_.push_back(b);
    }
    EXPECT_GT(gierig, 300);
    EXPECT_GT(hinten, 300);

    // Again in reverse order: nothing of one move may carry over to the next.
    for (size_t i = liste.size(); i-- > 0;) {
        stellung_setzen(liste[i]);
        const Wahl a = wahl_ueberlegt(), b = wahl_ok();
        ASSERT_EQ(a.x, stark[i].x);
        ASSERT_EQ(a.y, stark[i].y);
        ASSERT_EQ(b.x, schwach_[i].x);
        ASSERT_EQ(b.y, schwach_[i].y);
    }
}

}  // namespace
