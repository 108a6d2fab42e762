#include "spiel_fixture.h"

#include <cstring>

#include "game/hauptmenu.h"
#include "game/regeln.h"
#include "game/spielbild.h"
#include "game/spielschleife.h"
#include "graphics/seiten.h"
#include "media/archiv.h"
#include "media/font.h"
#include "music/cmftreiber.h"
#include "music/zelsnd.h"
#include "pc/ende.h"
#include "testmaschine.h"

void SpielTest::starten(const std::string& skript, bool ton, std::string (*zustand)()) {
    testlauf_beenden();
    Optionen o;
    o.headless = true;
    o.nosound = !ton;
    o.data = ZELMOR_DATEN_DIR;
    o.script = skript;
    o.seed = 7;
    testlauf_starten(o, zustand);
    seiten_anlegen();
    regeln_anfang();
    screennr = 5;
    soundon = 0;
    mausok = 1;  // the menu press that started the game
    cmfdriver_ok = 0;
    if (ton) {
        soundon = 1;
        cmf_use();
    }
    fontload("C_Z88.FNT");
    ASSERT_EQ(load_res(0, 1, "ZEL.000", 1), 1) << "the data set is missing";
    load_res(1, 2, "ZEL.000", 1);
}

void SpielTest::TearDown() { testlauf_beenden(); }

void SpielTest::brett(const uint8_t (&f)[12][12], uint8_t s, uint8_t z, uint8_t r, uint8_t erster,
                      uint8_t gegen_computer) {
    std::memcpy(feld2, f, sizeof feld2);
    aspalte = s;
    azeile = z;
    ari = r;
    adran = erster;
    atari = gegen_computer;
    gespielt = 1;
    menu[0] = 0;
}

bool SpielTest::spielen() {
    try {
        spiel();
    } catch (const ProgrammEnde& e) {
        EXPECT_EQ(e.code, 0);
        return true;
    }
    return false;
}

uint8_t px(int seite_nr, int x, int y) { return seite(int8_t(seite_nr))[y * 320 + x]; }
