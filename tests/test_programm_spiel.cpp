// A whole run, driven step by step: intro, a full game against the
// computer with a legal tile clicked each turn, the result, back to the
// menu, quit.
#include <gtest/gtest.h>

#include "programm.h"

namespace {

long punkte_von(long code) { return code < 12 ? -2 * code : 2 * (code - 12); }

}  // namespace

TEST(ProgrammSpiel, GanzePartieGegenDenComputer) {
    Sitzung s({{"--seed", "3"}, {}});
    auto z = s.frage(std::string(ins_menu) + klick(voll) + klick(los) + "until game 5000\n");
    ASSERT_TRUE(z) << s.fehler();
    ASSERT_EQ(z->at("screen").text, "game");
    ASSERT_EQ(z->at("atari"), 1);
    long screennr = z->at("screennr");

    int zuege = 0;
    while (z->at("screen").text == "game") {
        ASSERT_LT(++zuege, 80) << "a game has at most 69 turns of player 1";
        ASSERT_EQ(z->at("dran"), 0);
        auto [c, r] = erster_stein(*z);
        ASSERT_GE(c, 0) << "the game goes on only while the line holds a tile";
        long vorher = z->at("punkte")[0], code = z->at("feld1")[c][r];
        z = s.frage(klick({20 * c + 13, 16 * r + 12}) + "until computer|end 5000\nuntil game|end 60000\n");
        ASSERT_TRUE(z) << s.fehler();
        SCOPED_TRACE(testing::Message() << "turn " << zuege << " at " << c << "," << r);
        EXPECT_EQ(z->at("feld1")[c][r], 0);
        EXPECT_EQ(z->at("punkte")[0], vorher + punkte_von(code));
    }
    ASSERT_EQ(z->at("screen").text, "end");
    long mensch = z->at("punkte")[0], rechner = z->at("punkte")[2];
    long sieger = mensch > rechner ? 0 : rechner > mensch ? 2 : 255;
    EXPECT_EQ(z->at("dran"), sieger);
    EXPECT_EQ(z->at("zbild"), sieger == 0 ? 2 : sieger == 2 ? 1 : 0);
    EXPECT_EQ(z->at("screennr"), screennr == 8 ? 2 : screennr + 1);

    // "until" gives the screen back in its first poll: a press at once
    // would meet the wait for a release.
    z = s.frage("wait 100\nclick 5 5\nwait 5000\nclick 5 5\nuntil menu 10000\n");
    ASSERT_TRUE(z) << s.fehler();
    EXPECT_EQ(z->at("screen").text, "menu");

    z = s.frage("wait 100\n" + klick(beenden) + "until dialog 2000\n" + klick(ja) +
                "until farewell 10000\nwait 2000\nclick 5 5\nwait 600000\n");
    EXPECT_FALSE(z) << "the program has ended on the click";
    EXPECT_EQ(s.ende(), 0) << s.fehler();
}

// Two players driven only by "until game" and clicks, no waits: the screen
// says "game" only while the loop waits for a pick, so no click is lost in
// an animation or the turn change.
TEST(ProgrammSpiel, ZweiSpielerOhnePausenVerlierenKeinenKlick) {
    Sitzung s({{"--seed", "5"}, {}});
    auto z = s.frage(std::string(ins_menu) + klick(zweiter) + klick(voll) + klick(los) + "until game 5000\n");
    ASSERT_TRUE(z) << s.fehler();
    ASSERT_EQ(z->at("atari"), 0);
    int zuege = 0;
    while (z->at("screen").text == "game") {
        ASSERT_LT(++zuege, 150);
        long wer = z->at("dran");
        auto [c, r] = erster_stein(*z);
        ASSERT_GE(c, 0);
        long vorher = z->at("punkte")[wer], code = z->at("feld1")[c][r];
        z = s.frage(klick({20 * c + 13, 16 * r + 12}) + "until game|end 60000\n");
        ASSERT_TRUE(z) << s.fehler();
        SCOPED_TRACE(testing::Message() << "turn " << zuege << " at " << c << "," << r);
        EXPECT_EQ(z->at("feld1")[c][r], 0);
        EXPECT_EQ(z->at("punkte")[wer], vorher + punkte_von(code));
        if (z->at("screen").text == "game") {
            EXPECT_EQ(z->at("dran"), 1 - wer);
        }
    }
    EXPECT_EQ(z->at("screen").text, "end");
    EXPECT_GT(zuege, 10);
}

// The computer waits 300 ms before it shows its choice, which flashes for
// 1.6 s: the board is unchanged shortly before both have passed, changed
// shortly after.
TEST(ProgrammSpiel, ComputerPausiertVorSeinemZug) {
    Sitzung s({{"--seed", "3"}, {}});
    auto z = s.frage(std::string(ins_menu) + klick(voll) + klick(los) + "until game|computer 5000\n");
    ASSERT_TRUE(z) << s.fehler();
    if (z->at("screen").text == "game") {
        auto [c, r] = erster_stein(*z);
        z = s.frage(klick({20 * c + 13, 16 * r + 12}) + "until computer 5000\n");
    }
    ASSERT_TRUE(z) << s.fehler();
    ASSERT_EQ(z->at("screen").text, "computer");
    auto vorher = s.frage("wait 1800\n"), nachher = s.frage("wait 200\n");
    ASSERT_TRUE(vorher && nachher) << s.fehler();
    for (int c = 0; c < 12; ++c) {
        EXPECT_EQ(vorher->at("feld1")[c].zahlen(), z->at("feld1")[c].zahlen()) << "column " << c;
    }
    int weg = 0;
    for (int c = 0; c < 12; ++c)
        for (int r = 0; r < 12; ++r) weg += vorher->at("feld1")[c][r] != nachher->at("feld1")[c][r];
    EXPECT_EQ(weg, 1) << "the computer has taken its tile";
}
