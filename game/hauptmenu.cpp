// Start-up, the main menu and the shutdown.
#include "game/hauptmenu.h"

#include <cstdlib>

#include "game/dialoge.h"
#include "game/effekte.h"
#include "game/regeln.h"
#include "game/spielbild.h"
#include "game/spielschleife.h"
#include "game/vorspann.h"
#include "game/woerter.h"
#include "game/zustand.h"
#include "graphics/bresnham.h"
#include "graphics/palette.h"
#include "graphics/rnd_copy.h"
#include "graphics/seiten.h"
#include "media/archiv.h"
#include "media/font.h"
#include "media/maus.h"
#include "media/pcx.h"
#include "music/cmftreiber.h"
#include "music/zelsnd.h"
#include "pc/dos.h"
#include "pc/textschirm.h"
#include "pc/uhr.h"

const char* p_blaster;
uint8_t blaster;
uint8_t mausok;

namespace {

void anfang() {
    dos_srand(uhr_saat());
    seiten_anlegen();
    textmode(3);
    schirm(Schirm::text);
    gotoxy(1, 1);
    tprintf("%s", woerter->titel);
    delay(500);
    clrscr();
    p_blaster = std::getenv("BLASTER");
    blaster = p_blaster ? 1 : 0;
    if (blaster == 1) {
        soundon = 1;
        cmf_use();
    }
    if (cmfdriver_ok == 0) {
        soundon = 0;
        if (blaster == 1) {
            textmode(3);
            for (int z = 0; z < 3; ++z) {
                gotoxy(1, 2 + z);
                tprintf("%s", woerter->treiber[z]);
            }
            getch();
        }
    }
    for (int16_t& m : menu) m = 0;
    menu[0] = 2;
    fontload("C_Z88.FNT");
    grafik(0x13);
    mausinit();
    hidem();
    c_play(0);
    vorspann();
    atari = 0;
    ri = 0;
    load_res(0, 1, "ZEL.000", 1);
    load_res(1, 2, "ZEL.000", 1);
}

// Three rows of a 7-pixel bar in the menu's mark colour.
void balken(int16_t x, int16_t y0) {
    for (int16_t y = y0; y < y0 + 3; ++y) linie(5, x, y, int16_t(x + 6), y, 233);
}

void schild(int16_t qy, int16_t zx, int16_t zy) { rcs_copy(kad2, 187, qy, 35, 8, kad5, zx, zy); }

void menubild() {
    scopyd(kad3, kad5);
    pal_rot(128, 159, farb);
    vsync();
    farbset();
    balken(33, menu[0] == 1 ? 136 : menu[0] == 2 ? 149 : 123);
    balken(184, menu[1] == 1 ? 136 : 123);
    if (ri == 1)
        linie(5, 184, 150, 190, 150, 233);
    else
        linie(5, 187, 149, 187, 151, 233);
    schild(ri == 1 ? 140 : 149, 221, 147);
    if (soundon == 0)
        linie(5, 184, 163, 190, 163, 233);
    else
        linie(5, 187, 162, 187, 164, 233);
    schild(soundon != 0 ? 176 : 185, 221, 160);
    schild(schwach == 0 ? 158 : 167, 49, 173);
    mausxy();
    zeige_maus();
    scopyd(kad5, kad0);
}

enum class Menuergebnis { nichts, spielen, ende };

bool in(int16_t x0, int16_t x1, int16_t y0) { return mx >= x0 && mx <= x1 && my >= y0 && my <= y0 + 7; }

Menuergebnis menuklick() {
    if (in(31, 41, 120)) {
        if (gespielt == 1) menu[0] = 0;
    } else if (in(31, 41, 133)) {
        menu[0] = 1;
    } else if (in(31, 41, 146)) {
        menu[0] = 2;
    } else if (in(31, 41, 159)) {
        return Menuergebnis::spielen;
    } else if (in(31, 41, 172)) {
        schwach = schwach == 0 ? 1 : 0;
    } else if (in(182, 192, 120)) {
        menu[1] = 0;
    } else if (in(182, 192, 133)) {
        menu[1] = 1;
    } else if (in(182, 192, 146)) {
        ri = ri == 0 ? 1 : 0;
        ari = ri;
    } else if (in(182, 192, 159)) {
        if (cmfdriver_ok == 1) {
            if (soundon == 1) {
                soundon = 0;
                song_aus();
            } else {
                soundon = 1;
                c_play(0);
            }
        }
    } else if (in(182, 192, 172)) {
        if (dos() != 0) return Menuergebnis::ende;
    }
    return Menuergebnis::nichts;
}

// Returns when the player has confirmed quitting.
void hauptmenu() {
    bool ausblenden = false;
    for (;;) {
        if (ausblenden) fadeout(0);
        vgacls(0, 0);
        pcxload(5, 3, "ZEL001A.MCP", 1);
        farbset();
        Menuergebnis w = Menuergebnis::nichts;
        while (w == Menuergebnis::nichts) {
            menubild();
            mb = mausb();
            // A press counts once the menu has seen the buttons up.
            if (mb == 0) {
                mausok = 0;
                schirm(Schirm::menu);
            } else if (mausok == 0) {
                mausok = 1;
                w = menuklick();
            }
        }
        if (w == Menuergebnis::ende) return;
        spiel();
        ausblenden = true;
    }
}

void abschied() {
    schirm(Schirm::busy);
    blendeaus(0, 5);
    pcxload(5, 1, "ZEL005.MCP", 1);
    farbset();
    rnd_copy(1);
    de_lay(500);
    schirm(Schirm::farewell);
    sterne();
    schirm(Schirm::busy);
    blendeaus(0, 10);
    song_aus();
    if (cmfdriver_ok == 1) cmf_terminate();
    textmode(3);
    schirm(Schirm::text);
}

}  // namespace

void zelmor() {
    anfang();
    hauptmenu();
    abschied();
}
