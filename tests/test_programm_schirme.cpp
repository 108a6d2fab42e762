// A screen is reported only while it is shown and takes input: a click or a
// shot right after `until SCREEN` does what it does 100 ms later.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "programm.h"
#include "testmaschine.h"

namespace {

const std::string im_spiel = std::string(ins_menu) + klick(zweiter) + klick(los) + "until game 5000\n";
const std::string abgebrochen = im_spiel + klick(abbrechen) + "until dialog 2000\n" + klick(ja) + "until menu 5000\n";

// Which pixels are black: the colour ring of the menu turns, the picture stays.
std::vector<bool> schwarz(const Png& p) {
    std::vector<bool> s;
    for (size_t i = 0; i + 2 < p.rgb.size(); i += 3) s.push_back(!p.rgb[i] && !p.rgb[i + 1] && !p.rgb[i + 2]);
    return s;
}

}  // namespace

TEST(ProgrammSchirme, KlickGleichNachUntilWirktWieSpaeter) {
    struct Fall {
        const char* wo;
        std::string hin;     // ends with the `until`
        std::string tat;     // the click
        std::string danach;  // what the script lets happen then
        const char* schirm;  // the screen after; "" the program has ended
    };
    const Fall faelle[] = {
        {"menu after the intro", ins_menu, klick(staerke), "wait 200\n", "menu"},
        {"menu after a game was aborted", abgebrochen, klick(staerke), "wait 200\n", "menu"},
        {"quit question", ins_menu + klick(beenden) + "until dialog 2000\n", klick(nein), "until menu 2000\n",
         "menu"},
        {"abort question", im_spiel + klick(abbrechen) + "until dialog 2000\n", klick(nein), "until game 2000\n",
         "game"},
        {"game", im_spiel, klick(abbrechen), "until dialog 2000\n", "dialog"},
        {"intro", "until intro 2000\n", "click 5 5\n", "wait 1000\n", "intro"},
        {"farewell", ins_menu + klick(beenden) + "until dialog 2000\n" + klick(ja) + "until farewell 10000\n",
         "click 5 5\n", "wait 60000\n", ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wo);
        std::optional<Zustand> frueher;
        for (const char* spaeter : {"", "wait 100\n"}) {
            Lauf l = programm(f.hin + spaeter + f.tat + f.danach + "state\n");
            ASSERT_EQ(l.code, 0) << l.fehler;
            if (!*f.schirm) {
                EXPECT_TRUE(l.zustaende.empty()) << "the program has ended";
                continue;
            }
            ASSERT_EQ(l.zustaende.size(), 1u);
            EXPECT_EQ(l.zustaende[0].at("screen").text, f.schirm);
            if (frueher) gleicher_zustand(*frueher, l.zustaende[0]);
            frueher = l.zustaende[0];
        }
    }
}

// At the end of a game, the first click rolls the result in, the second
// goes back to the menu; at once after `until end` as 100 ms later.
TEST(ProgrammSchirme, KlickGleichNachUntilEnd) {
    for (const char* spaeter : {"", "wait 100\n"}) {
        SCOPED_TRACE(*spaeter ? "100 ms later" : "at once");
        Sitzung s({{"--seed", "3"}, {}});
        auto z = s.frage(std::string(ins_menu) + klick(voll) + klick(los) + "until game 5000\n");
        for (int zug = 0; z && z->at("screen").text == "game" && zug < 80; ++zug) {
            auto [c, r] = erster_stein(*z);
            z = s.frage(klick({20 * c + 13, 16 * r + 12}) + "until computer|end 5000\nuntil game|end 60000\n");
        }
        ASSERT_TRUE(z) << s.fehler();
        ASSERT_EQ(z->at("screen").text, "end");
        z = s.frage(std::string(spaeter) + "click 5 5\nuntil end 5000\n" + spaeter + "click 5 5\nuntil menu 5000\n");
        ASSERT_TRUE(z) << s.fehler();
        EXPECT_EQ(z->at("screen").text, "menu");
    }
}

// A shot right after `until` shows the screen named, as one 100 ms later.
TEST(ProgrammSchirme, BildGleichNachUntilZeigtDenSchirm) {
    struct Fall {
        const char* wo;
        std::string hin;
    };
    const Fall faelle[] = {
        {"menu", ins_menu},
        {"menu after a game was aborted", abgebrochen},
        {"quit question", ins_menu + klick(beenden) + "until dialog 2000\n"},
        {"game", im_spiel},
        {"abort question", im_spiel + klick(abbrechen) + "until dialog 2000\n"},
    };
    const std::string ordner = temp_datei("schirme", "");
    std::filesystem::remove_all(ordner);
    std::filesystem::create_directory(ordner);
    Start st;
    st.optionen = {"--seed", "1", "--shots", ordner};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wo);
        Lauf l = programm(f.hin + "shot sofort.png\nwait 100\nshot spaeter.png\nquit\n", st);
        ASSERT_EQ(l.code, 0) << l.fehler;
        const Png sofort = png_lesen(ordner + "/sofort.png"), spaeter = png_lesen(ordner + "/spaeter.png");
        ASSERT_EQ(sofort.rgb.size(), 320u * 200 * 3);
        EXPECT_EQ(schwarz(sofort), schwarz(spaeter));
    }
}
