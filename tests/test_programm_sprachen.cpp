// The English edition beside the German one, through the whole program:
// the same script and seed give the same output and states, and every
// screen's picture differs from the German one only where its words stand.
#include <gtest/gtest.h>

#include <filesystem>

#include "programm.h"
#include "testmaschine.h"

namespace {

namespace fs = std::filesystem;

struct Flaeche {
    int x, y, breit, hoch;
    bool enthaelt(int px, int py) const { return px >= x && px < x + breit && py >= y && py < y + hoch; }
};
using Maske = std::vector<Flaeche>;

Maske operator+(Maske a, const Maske& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Where the words stand: the data set's and the game's own ("KLICK" on
// the title and the rules, and at the end of a game).
const Maske klick_titel{{10, 191, 60, 8}};
const Maske klick_ende{{258, 170, 54, 11}};
const Maske menu_woerter{{0, 84, 320, 8}, {47, 105, 126, 78}, {198, 105, 115, 78}};
const Maske frage_woerter{{95, 67, 145, 45}, {82, 128, 119, 12}};  // the dialog box at (40, 60)
const Maske spiel_woerter{{255, 49, 60, 13}, {255, 77, 60, 13}, {255, 125, 60, 13}, {244, 185, 75, 11}};
const Maske ergebnis_woerter{{140, 23, 96, 33}, {12, 70, 224, 24}, {31, 96, 186, 31}};

struct Moment {
    const char* bild;
    Maske maske;
    Maske eigene = {};  // of these the game's own words, which must differ too
};

const Moment momente[] = {
    {"band.png", {{0, 70, 320, 30}}},    // the band risen over black
    {"stueck.png", {{0, 129, 320, 71}}},  // the phrase under the fox, its second word rising
    {"titel.png", Maske{{0, 90, 320, 12}} + klick_titel, klick_titel},
    {"regeln.png", Maske{{0, 0, 320, 42}, {16, 44, 288, 138}} + klick_titel, klick_titel},
    {"menu.png", menu_woerter},
    {"beenden.png", menu_woerter + frage_woerter},
    {"spiel.png", spiel_woerter},
    {"abbrechen.png", spiel_woerter + frage_woerter},
    {"ende.png", spiel_woerter + klick_ende, klick_ende},
    {"ergebnis.png", spiel_woerter + klick_ende + ergebnis_woerter, klick_ende},
    {"abschied.png", {{0, 34, 320, 84}, {0, 184, 320, 12}}},
};

// Plays the German edition through a session, a legal tile clicked each
// turn, and returns every line it sent: the script of the whole run.
std::string ganzer_lauf(const std::string& bilder) {
    std::string skript;
    Sitzung s({{"--seed", "1", "--shots", bilder}, {}});
    auto frage = [&](const std::string& zeilen) {
        skript += zeilen + "state\n";
        return s.frage(zeilen);
    };
    auto z = frage("wait 6000\nshot band.png\nwait 3500\nshot stueck.png\nwait 4500\nshot titel.png\n"
                   "wait 16000\nclick 5 5\nwait 5000\nshot regeln.png\nclick 5 5\nuntil menu 5000\n"
                   "shot menu.png\n" + klick(beenden) + "until dialog 2000\nshot beenden.png\n" + klick(nein) +
                   "until menu 2000\n" + klick(voll) + klick(los) + "until game 5000\nwait 100\nshot spiel.png\n" +
                   klick(abbrechen) + "until dialog 2000\nshot abbrechen.png\n" + klick(nein) + "until game 5000\n");
    while (z && z->at("screen").text == "game") {
        auto [c, r] = erster_stein(*z);
        z = frage(klick({20 * c + 13, 16 * r + 12}) + "until computer|end 5000\nuntil game|end 60000\n");
    }
    EXPECT_TRUE(z && z->at("screen").text == "end") << s.fehler();
    frage("shot ende.png\nwait 100\nclick 5 5\nwait 5000\nshot ergebnis.png\nclick 5 5\nuntil menu 10000\n"
          "wait 100\n" + klick(beenden) + "until dialog 2000\n" + klick(ja) +
          "until farewell 10000\nwait 2000\nshot abschied.png\nclick 5 5\nwait 600000\n");
    EXPECT_EQ(s.ende(), 0) << s.fehler();
    return skript;
}

}  // namespace

TEST(ProgrammSprachen, GleicherLaufAndereWoerterNurInIhrenFlaechen) {
    const std::string skript = ganzer_lauf(temp_ordner("sprache-sitzung"));
    ASSERT_FALSE(HasFailure());
    Lauf laeufe[2];
    std::string bilder[2];
    for (int i = 0; i < 2; ++i) {
        bilder[i] = temp_ordner(i ? "sprache-en" : "sprache-de");
        Start st;
        st.optionen = {"--seed", "1", "--shots", bilder[i]};
        // --data names the whole data set: the English edition is its folder en.
        if (i) st.optionen.insert(st.optionen.end(), {"--language", "en"});
        laeufe[i] = programm(skript, st);
        ASSERT_EQ(laeufe[i].code, 0) << laeufe[i].fehler;
    }
    EXPECT_GT(laeufe[0].zustaende.size(), 10u);
    EXPECT_EQ(laeufe[0].aus, laeufe[1].aus) << "the same states, line for line";

    for (const Moment& m : momente) {
        SCOPED_TRACE(m.bild);
        const Png de = png_lesen(bilder[0] + "/" + m.bild), en = png_lesen(bilder[1] + "/" + m.bild);
        ASSERT_EQ(de.breite, 320u);
        ASSERT_EQ(en.breite, 320u);
        int drinnen = 0, draussen = 0;
        std::vector<int> eigene(m.eigene.size());
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 320; ++x) {
                const size_t p = size_t(y * 320 + x) * 3;
                if (std::equal(&de.rgb[p], &de.rgb[p + 3], &en.rgb[p])) continue;
                bool in_maske = false;
                for (const Flaeche& f : m.maske) in_maske = in_maske || f.enthaelt(x, y);
                for (size_t k = 0; k < m.eigene.size(); ++k) eigene[k] += m.eigene[k].enthaelt(x, y);
                ++(in_maske ? drinnen : draussen);
                if (!in_maske && draussen == 1) ADD_FAILURE() << "first difference outside the words at " << x << "," << y;
            }
        EXPECT_EQ(draussen, 0);
        EXPECT_GT(drinnen, 0) << "the English words are shown";
        for (size_t k = 0; k < eigene.size(); ++k)
            EXPECT_GT(eigene[k], 0) << "the game's own words at " << m.eigene[k].x << "," << m.eigene[k].y << " are German";
    }
}

// Another word than the two languages is bad usage, and says which there are.
TEST(ProgrammSprachen, NurDeutschOderEnglisch) {
    for (const char* wort : {"fr", "EN", ""}) {
        Lauf l = programm("state\n", {{"--language", wort}, {}});
        EXPECT_EQ(l.code, 2) << wort;
        EXPECT_NE(l.fehler.find("--language takes de or en, not " + std::string(wort)), std::string::npos) << l.fehler;
        EXPECT_TRUE(l.zustaende.empty());
    }
}
