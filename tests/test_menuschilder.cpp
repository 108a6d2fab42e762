// The menu's plates name what the game will do, in both editions: the
// direction of the first pick, the computer's strength and the music.
#include <gtest/gtest.h>

#include <map>

#include "programm.h"
#include "test_daten.h"
#include "testmaschine.h"
#include "tools/farben.h"
#include "tools/sprites.h"

namespace {

struct Schild {
    const char* was;
    int x, y;                  // where the menu shows it
    const char* wort[2][2];    // [edition][before, after its box was clicked]
};
// At start the first pick runs along a column, the computer plays weak,
// the music plays.
const Schild schilder[] = {
    {"direction", 221, 147, {{"SPALTE", "ZEILE"}, {"COLUMN", "ROW"}}},
    {"strength", 49, 173, {{"SCHWACH", "STARK"}, {"WEAK", "STRONG"}}},
    {"music", 221, 160, {{"AN", "AUS"}, {"WITH", "NO"}}},
};

// The pixels of the plate's lettering: those not of its background, the
// colour most of its pixels have.
std::vector<bool> schrift(const Png& bild, int x0, int y0) {
    std::map<uint32_t, int> anzahl;
    for (int y = y0; y < y0 + 8; ++y)
        for (int x = x0; x < x0 + 35; ++x) ++anzahl[bild.farbe(x, y)];
    const uint32_t grund = std::max_element(anzahl.begin(), anzahl.end(), [](auto& a, auto& b) {
                               return a.second < b.second;
                           })->first;
    std::vector<bool> s;
    for (int y = y0; y < y0 + 8; ++y)
        for (int x = x0; x < x0 + 35; ++x) s.push_back(bild.farbe(x, y) != grund);
    return s;
}

std::vector<bool> soll(const char* wort) {
    Bild b;
    etikett(b, 0, 0, wort);
    std::vector<bool> s;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 35; ++x) s.push_back(lesen(b, x, y) == farbe::marke);
    return s;
}

}  // namespace

TEST(Menuschilder, NennenWasDasSpielTut) {
    for (int a = 0; a < 2; ++a) {
        const std::string ordner = temp_ordner(std::string("schilder-") + ausgaben[a]->ordner);
        SCOPED_TRACE(ordner);
        Start st;
        st.optionen = {"--seed", "1", "--shots", ordner};
        if (a) st.optionen.insert(st.optionen.end(), {"--language", "en"});
        const Lauf l = programm(std::string(ins_menu) + "wait 100\nshot vorher.png\nstate\n" + klick(richtung) +
                                    klick(staerke) + klick(musik) + "move 300 10\nwait 100\nshot nachher.png\nstate\n",
                                st);
        ASSERT_EQ(l.code, 0) << l.fehler;
        ASSERT_EQ(l.zustaende.size(), 2u);
        EXPECT_EQ(l.zustaende[0].at("ri"), 0);
        EXPECT_EQ(l.zustaende[1].at("ri"), 1) << "the first pick along a row";
        EXPECT_EQ(l.zustaende[1].at("schwach"), 0);
        EXPECT_EQ(l.zustaende[1].at("soundon"), 0);
        for (int k = 0; k < 2; ++k) {
            const Png bild = png_lesen(ordner + (k ? "/nachher.png" : "/vorher.png"));
            ASSERT_EQ(bild.breite, 320u);
            for (const Schild& s : schilder)
                EXPECT_EQ(schrift(bild, s.x, s.y), soll(s.wort[a][k])) << s.was << ": not " << s.wort[a][k];
        }
    }
}
