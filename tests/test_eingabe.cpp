// The one input queue: what the game's polls see of presses, releases and
// moves handed in at any moment, driven by scripts on the headless machine,
// and a flood straight into the queue.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/seiten.h"
#include "host/eingabe.h"
#include "media/maus.h"
#include "pc/ende.h"
#include "pc/uhr.h"
#include "testmaschine.h"

namespace {

using Eingabe = Testmaschine;

int klicks;

// A loop as the menu's: one frame a refresh, the position read, then the
// buttons; a press counts once the buttons were seen up.
void menuschleife() {
    bool ok = true;
    for (;;) {
        vsync();
        mausxy();
        if (mausb() == 0)
            ok = false;
        else if (!ok)
            ok = true, ++klicks;
    }
}

// The game's wait for a click, again and again.
void klickschleife() {
    for (;;) {
        mausloop();
        ++klicks;
    }
}

}  // namespace

// Each click reaches a game that reads the mouse exactly once, however
// short; where the game reads none (a pause, an animation that only waits
// for the refresh) it never arrives, as the driver would not have shown it.
TEST_F(Eingabe, JederKlickGenauEinmalOderNie) {
    struct Fall {
        const char* wie;
        const char* skript;
        void (*schleife)();
        uint32_t pause_ms;   // the game reads no mouse this long at first
        bool animation;      // and waits for the refresh meanwhile instead of a pause
        int klicks;
    };
    const char* gleiche_ms = "wait 700\npress\nrelease\nwait 2000\nquit\n";
    const char* zwischen = "wait 700\nmove 10 10\nwait 3\npress\nwait 2\nrelease\nwait 2000\nquit\n";
    const char* zwanzig =
        "wait 700\npress\nwait 5\nrelease\nwait 5\npress\nwait 5\nrelease\nwait 5\npress\nwait 5\nrelease\n"
        "wait 5\npress\nwait 5\nrelease\nwait 5\npress\nwait 5\nrelease\nwait 2000\nquit\n";
    const Fall faelle[] = {
        {"same millisecond, menu", gleiche_ms, menuschleife, 0, false, 1},
        {"same millisecond, wait for a click", gleiche_ms, klickschleife, 0, false, 1},
        {"between two polls of a frame", zwischen, menuschleife, 0, false, 1},
        {"five clicks 5 ms apart, menu", zwanzig, menuschleife, 0, false, 5},
        {"five clicks 5 ms apart, wait for a click", zwanzig, klickschleife, 0, false, 5},
        {"during a pause", gleiche_ms, menuschleife, 1000, false, 0},
        {"during a pause, a click of 50 ms", "wait 700\nclick 5 5\nwait 2000\nquit\n", klickschleife, 1000,
         false, 0},
        {"during an animation", gleiche_ms, menuschleife, 1000, true, 0},
        {"after a pause", "wait 1100\nclick 5 5\nwait 2000\nquit\n", menuschleife, 1000, false, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wie);
        testlauf_beenden();
        starten(temp_datei("eingabe.txt", f.skript));
        klicks = 0;
        // Until the script's quit.
        EXPECT_THROW(
            {
                uint32_t pause_bis = uhr_ms() + f.pause_ms;
                while (uhr_ms() < pause_bis) f.animation ? vsync() : delay(pause_bis - uhr_ms());
                f.schleife();
            },
            ProgrammEnde);
        EXPECT_EQ(klicks, f.klicks);
    }
}

// A press right after a jump of the pointer is seen where it happened:
// the poll that reads the new position does not yet read the press.
TEST_F(Eingabe, DruckNachEinemSprungKommtMitDerNeuenStelle) {
    testlauf_beenden();
    starten(temp_datei("sprung.txt", "wait 10\nmove 200 150\npress\nwait 100\nrelease\nwait 100\nquit\n"));
    delay(10);
    // The order of the turn loop: buttons first, the position in the next frame.
    EXPECT_EQ(mausb(), 0);
    mausxy();
    EXPECT_EQ(mausb(), 1);
    EXPECT_EQ(mx, 200);
    EXPECT_EQ(my, 150);
}

// After a pause the game reads the mouse as the driver would show it at
// the end: a button pressed in the pause and still held is down at once,
// at the place it was pressed.
TEST_F(Eingabe, NachEinerPauseWieDerTreiberEsZeigt) {
    testlauf_beenden();
    starten(temp_datei("pause.txt", "wait 10\nmove 40 50\npress right\nwait 300\nrelease\nwait 100\nquit\n"));
    delay(100);
    EXPECT_EQ(mausb(), 2);
    mausxy();
    EXPECT_EQ(mx, 40);
    EXPECT_EQ(my, 50);
}

// A flood of moves far beyond the queue's room collapses into the last
// position, and every change of the buttons in it still arrives, in order.
TEST_F(Eingabe, FlutVonBewegungenBehaeltJedenKnopf) {
    std::vector<uint16_t> soll;
    for (int i = 0; i < 20000; ++i) {
        eingabe_bewegen(1000, int16_t(i % 320), int16_t(i % 200));
        if (i % 1000 == 999) {
            uint16_t knopf = i / 1000 % 3 == 0 ? 1 : i / 1000 % 3 == 1 ? 2 : 4;
            eingabe_druecken(1000, knopf);
            eingabe_loslassen(1000, knopf);
            soll.push_back(knopf);
            soll.push_back(0);
        }
    }
    std::vector<uint16_t> gesehen;
    Zeiger z{};
    for (uint64_t t = 1001; t < 1200; ++t) {
        z = eingabe_abfragen(t);
        if (gesehen.empty() ? z.tasten != 0 : z.tasten != gesehen.back()) gesehen.push_back(z.tasten);
    }
    EXPECT_EQ(gesehen, soll);
    EXPECT_EQ(z.x, 19999 % 320);
    EXPECT_EQ(z.y, 19999 % 200);
}
