// The main menu of the running program: its settings, its click areas, the
// replay of a board, the quit question and the farewell.
#include <gtest/gtest.h>

#include <array>

#include "programm.h"
#include "testmaschine.h"

namespace {

// The menu's settings as one row: menu[0], menu[1], ri, schwach, soundon.
using Menustand = std::array<long, 5>;

Menustand menustand(const Zustand& z) {
    return {z.at("menu")[0], z.at("menu")[1], z.at("ri"), z.at("schwach"), z.at("soundon")};
}

std::string zeile(const char* befehl, int x, int y) {
    return std::string(befehl) + " " + std::to_string(x) + " " + std::to_string(y) + "\n";
}

}  // namespace

// Each click changes its own setting and no other; the same-board area does
// nothing before a board has been dealt. The menu's bars mark the board
// kind and the opponent the settings hold.
TEST(ProgrammMenu, JedeFlaecheSetztIhreEigeneEinstellung) {
    const std::pair<Punkt, Menustand> schritte[] = {
        {voll, {1, 0, 0, 1, 1}},
        {gleich, {1, 0, 0, 1, 1}},
        {luecken, {2, 0, 0, 1, 1}},
        {zweiter, {2, 1, 0, 1, 1}},
        {computer, {2, 0, 0, 1, 1}},
        {richtung, {2, 0, 1, 1, 1}},
        {richtung, {2, 0, 0, 1, 1}},
        {staerke, {2, 0, 0, 0, 1}},
        {staerke, {2, 0, 0, 1, 1}},
        {musik, {2, 0, 0, 1, 0}},
        {musik, {2, 0, 0, 1, 1}},
    };
    const std::string ordner = temp_ordner();
    std::string skript = ins_menu;
    for (size_t k = 0; k < std::size(schritte); ++k)
        skript += klick(schritte[k].first) + "state\nshot menu-" + std::to_string(k) + ".png\n";
    Lauf l = programm(skript, {{"--seed", "1", "--shots", ordner}, {}});
    ASSERT_EQ(l.code, 0) << l.fehler;
    ASSERT_EQ(l.zustaende.size(), std::size(schritte));
    for (size_t k = 0; k < std::size(schritte); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(l.zustaende[k].at("screen").text, "menu");
        const Menustand stand = menustand(l.zustaende[k]);
        EXPECT_EQ(stand, schritte[k].second);
        EXPECT_EQ(l.zustaende[k].at("gespielt"), 0);

        // A bar's middle row, left of where the pointer that clicked is drawn:
        // the board kind's bar (same, full, gaps) and the opponent's (computer,
        // second player) are marked, in the same colour, the others not.
        const Png bild = png_lesen(ordner + "/menu-" + std::to_string(k) + ".png");
        ASSERT_EQ(bild.breite, 320u);
        const int zeilen[] = {124, 137, 150};
        const uint32_t gegner = bild.farbe(185, unsigned(zeilen[stand[1]]));
        EXPECT_NE(gegner, bild.farbe(185, unsigned(zeilen[1 - stand[1]])));
        for (long art = 0; art < 3; ++art)
            EXPECT_EQ(bild.farbe(34, unsigned(zeilen[art])) == gegner, art == stand[0]) << "board kind " << art;
    }
}

// The bounds of an area belong to it; the pixel beyond does not.
TEST(ProgrammMenu, FlaechengrenzenGehoerenDazu) {
    const std::pair<Punkt, bool> staerke_punkte[] = {
        {{31, 172}, true}, {{41, 179}, true}, {{30, 175}, false},
        {{42, 175}, false}, {{36, 171}, false}, {{36, 180}, false},
    };
    const std::pair<Punkt, bool> richtung_punkte[] = {
        {{182, 146}, true}, {{192, 153}, true}, {{181, 149}, false},
        {{193, 149}, false}, {{187, 145}, false}, {{187, 154}, false},
    };
    std::string skript = ins_menu;
    for (auto& [p, _] : staerke_punkte) skript += klick(p) + "state\n";
    for (auto& [p, _] : richtung_punkte) skript += klick(p) + "state\n";
    Lauf l = programm(skript);
    ASSERT_EQ(l.code, 0) << l.fehler;
    ASSERT_EQ(l.zustaende.size(), std::size(staerke_punkte) + std::size(richtung_punkte));

    long schwach = 1, ri = 0;
    size_t k = 0;
    for (auto& [p, trifft] : staerke_punkte) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        if (trifft) schwach = 1 - schwach;
        EXPECT_EQ(l.zustaende[k].at("schwach"), schwach);
        EXPECT_EQ(l.zustaende[k++].at("ri"), ri);
    }
    for (auto& [p, trifft] : richtung_punkte) {
        SCOPED_TRACE(testing::Message() << p.x << "," << p.y);
        if (trifft) ri = 1 - ri;
        EXPECT_EQ(l.zustaende[k].at("ri"), ri);
        EXPECT_EQ(l.zustaende[k++].at("schwach"), schwach);
    }
}

// A press acts once however long it is held, and only where it began.
TEST(ProgrammMenu, DruckWirktEinmalUndNurWoErBegann) {
    Lauf l = programm(std::string(ins_menu) +
                      zeile("move", staerke.x, staerke.y) +
                      "press\nwait 1000\nstate\nrelease\nwait 100\nstate\n" +
                      "move 100 100\npress\nwait 100\n" +
                      zeile("move", richtung.x, richtung.y) +
                      "wait 1000\nstate\nrelease\nwait 100\nstate\n" +
                      "press\nwait 100\nrelease\nwait 100\nstate\n");
    ASSERT_EQ(l.code, 0) << l.fehler;
    ASSERT_EQ(l.zustaende.size(), 5u);
    EXPECT_EQ(l.zustaende[0].at("schwach"), 0) << "toggled on the press";
    EXPECT_EQ(l.zustaende[1].at("schwach"), 0) << "and only once while held";
    EXPECT_EQ(l.zustaende[2].at("ri"), 0) << "a press dragged onto an area";
    EXPECT_EQ(l.zustaende[3].at("ri"), 0) << "nor when it is released there";
    EXPECT_EQ(l.zustaende[4].at("ri"), 1) << "a fresh press there acts";
}

// A replay restores the dealt board with the opponent of that deal, but
// starts in the direction the menu shows now; a new deal takes the menu's
// opponent.
TEST(ProgrammMenu, WiederholungBehaeltDenGegnerUndFolgtDerRichtung) {
    // The answer's press is still unreleased for the menu until a frame has
    // seen no button, as for a hand that lets go after the menu is back.
    const std::string aussteigen =
        klick(abbrechen) + "until dialog 2000\n" + klick(ja) + "until menu 5000\nwait 100\n";
    Lauf l = programm(std::string(ins_menu) +
                      klick(los) + "until game 5000\nstate\n" + aussteigen +
                      klick(gleich) + klick(zweiter) + klick(richtung) + "state\n" +
                      klick(los) + "until game 5000\nstate\n" + aussteigen +
                      klick(voll) + klick(los) + "until game 5000\nstate\n");
    ASSERT_EQ(l.code, 0) << l.fehler;
    ASSERT_EQ(l.zustaende.size(), 4u);
    const Zustand &erstes = l.zustaende[0], &menu = l.zustaende[1], &wieder = l.zustaende[2],
                  &neu = l.zustaende[3];

    EXPECT_EQ(erstes.at("atari"), 1);
    EXPECT_EQ(erstes.at("ri"), 0);
    EXPECT_EQ(erstes.at("gespielt"), 1);
    EXPECT_EQ(erstes.at("punkte").zahlen(), (std::vector<long>{0, -10000, 0}));

    EXPECT_EQ(menu.at("screen").text, "menu");
    EXPECT_EQ(menustand(menu), (Menustand{0, 1, 1, 1, 1}));

    EXPECT_EQ(wieder.at("feld1").liste.size(), 12u);
    for (const char* gleich_bleibt : {"spalte", "zeile", "dran", "zufall"})
        EXPECT_EQ(wieder.at(gleich_bleibt), erstes.at(gleich_bleibt)) << gleich_bleibt;
    for (int c = 0; c < 12; ++c) EXPECT_EQ(wieder.at("feld1")[c].zahlen(), erstes.at("feld1")[c].zahlen()) << c;
    EXPECT_EQ(wieder.at("atari"), 1) << "the replay keeps the opponent of its deal";
    EXPECT_EQ(wieder.at("ri"), 1) << "but starts in the new direction";
    EXPECT_EQ(wieder.at("punkte").zahlen(), (std::vector<long>{0, -10000, 0}));

    EXPECT_EQ(neu.at("atari"), 0);
    EXPECT_EQ(neu.at("zufall"), 0);
    EXPECT_EQ(neu.at("punkte").zahlen(), (std::vector<long>{0, 0, -10000}));
    long leer = 0;
    for (int c = 0; c < 12; ++c)
        for (long code : neu.at("feld1")[c].zahlen()) leer += code == 0;
    EXPECT_EQ(leer, 6) << "a new full board";
}

// The quit question: a press that opened it is no answer, a click beside the
// buttons neither; "no" goes back to the menu, "yes" to the farewell, which
// runs until a click ends the program.
TEST(ProgrammMenu, EndefrageUndAbschied) {
    Lauf l = programm(std::string(ins_menu) +
                      klick(beenden) + "until dialog 2000\nstate\n" +
                      klick({141, 133}) + klick({110, 127}) + "state\n" +
                      klick(nein) + "until menu 2000\nstate\n" +
                      zeile("move", beenden.x, beenden.y) + "press\nwait 100\n" +
                      zeile("move", ja.x, ja.y) + "wait 1000\nrelease\nwait 100\nstate\n" +
                      klick(ja) + "until farewell 10000\nwait 5000\nstate\n" +
                      "click 100 100\nwait 600000\nstate\n");
    EXPECT_EQ(l.code, 0) << l.fehler;
    ASSERT_EQ(l.zustaende.size(), 5u) << "the program ends on the click in the farewell";
    EXPECT_EQ(l.zustaende[0].at("screen").text, "dialog");
    EXPECT_EQ(l.zustaende[1].at("screen").text, "dialog");
    EXPECT_EQ(l.zustaende[2].at("screen").text, "menu");
    EXPECT_EQ(l.zustaende[3].at("screen").text, "dialog") << "held from the quit area onto yes";
    EXPECT_EQ(l.zustaende[4].at("screen").text, "farewell");
    EXPECT_EQ(l.aus.substr(0, l.aus.find('\n')), "ZELMOR VERSION 1.0");
}

// With the driver the sound area switches music 0 off and on again. The
// menu lets a song that has ended rest; the quit question starts it again,
// and a game keeps its song going however long it waits for a pick.
TEST(ProgrammMenu, MusikMitDemTreiber) {
    Lauf l = programm(std::string(ins_menu) + "state\n" +
                      klick(musik) + "state\n" +
                      klick(musik) + "wait 500\nstate\n" +   // after c_play's 400 ms
                      "wait 300000\nstate\n" +
                      klick(beenden) + "until dialog 2000\nwait 500\nstate\n" +
                      klick(nein) + "until menu 2000\nstate\n" +
                      klick(zweiter) + klick(los) + "until game 5000\nwait 120000\nstate\n");
    ASSERT_EQ(l.code, 0) << l.fehler;
    ASSERT_EQ(l.zustaende.size(), 7u);
    const std::pair<long, bool> soll[] = {{1, true}, {0, false}, {1, true}, {1, false},
                                          {1, true}, {1, true},  {1, true}};
    for (size_t k = 0; k < std::size(soll); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(l.zustaende[k].at("soundon"), soll[k].first);
        EXPECT_EQ(l.zustaende[k].at("cmf_status") != 0, soll[k].second);
    }
    EXPECT_EQ(l.zustaende[4].at("screen").text, "dialog");
    EXPECT_EQ(l.zustaende[6].at("screen").text, "game");
}

TEST(ProgrammMenu, MusikflaecheTutOhneTreiberNichts) {
    Lauf l = programm(std::string(ins_menu) + klick(musik) + "state\n" + klick(musik) + "state\n",
                      {{"--seed", "1", "--nosound"}, {}});
    ASSERT_EQ(l.code, 0) << l.fehler;
    ASSERT_EQ(l.zustaende.size(), 2u);
    for (const Zustand& z : l.zustaende) {
        EXPECT_EQ(z.at("soundon"), 0);
        EXPECT_EQ(z.at("cmfdriver_ok"), 0);
        EXPECT_EQ(z.at("cmf_status"), 0);
    }
}
