// The turn loop: one frame per refresh shows whose turn it is, the scores
// and the pointer, and turns a held button over a legal tile into a pick.
#include "game/spielschleife.h"

#include "game/dialoge.h"
#include "game/effekte.h"
#include "game/regeln.h"
#include "game/spielbild.h"
#include "game/spielende.h"
#include "game/zustand.h"
#include "graphics/palette.h"
#include "graphics/seiten.h"
#include "media/archiv.h"
#include "media/maus.h"
#include "music/zelsnd.h"
#include "opponent/schwach.h"
#include "opponent/stark.h"

namespace {

void spielbeginn() {
    schirm(Schirm::busy);
    c_play(1);
    fadeout(0);
    vgacls(0, 0);
    load_res(screennr, 3, "ZEL.000", 1);
    farbset();
    rc_copy(kad3, 0, 0, 242, 200, kad1, 0, 0);
    feld_geben();
    rc_copy(kad2, 126, 139, 60, 13, kad1, 255, 77);
    rc_copy(kad2, 126, atari == 0 ? 152 : 165, 60, 13, kad1, 255, 125);
    abwesend_setzen();
}

// Steps 1 to 9 of a frame: compose page 5, show it, read the buttons.
void bild() {
    bool rechner = atari == 1 && dran == 2;
    if (rechner) schirm(Schirm::computer);
    vsync();
    song_loop();
    scopyd(kad4, kad5);
    zeige_dran(kad5);
    if (++animz >= 100) {
        anim = int16_t(anim >= 2 ? 0 : anim + 1);
        animz = 0;
    }
    zeige_punkte();
    mausxy();
    fw1 = fw2 = -1;
    zeige_maus();
    // Inside the board the cell follows the pointer; the points only over a tile.
    if (mx > 3 && mx < 242 && my > 4 && my < 194) {
        fx = int16_t((mx - 3) / 20);
        fy = int16_t((my - 4) / 16);
        w1 = feld1[fx][fy];
        if (w1 > 0) punkt = steinwert(w1);
    }
    scopyd(kad5, kad0);
    // The board is on screen: a held button picks from the next read on.
    if (!rechner) schirm(Schirm::game);
    mb = mausb();
}

enum class Ausgang { weiter, zug, abbruch };

// Steps 11 to 15 for a human side.
Ausgang klick() {
    if (mb == 0) return Ausgang::weiter;
    if (mx > 242 && my > 180) {
        if (abbruch() != 1) return Ausgang::weiter;
        c_play(0);
        return Ausgang::abbruch;
    }
    if (mx <= 3 || mx >= 242 || my <= 4 || my >= 194) return Ausgang::weiter;
    if (feld1[fx][fy] == 0 || !zug_erlaubt(fx, fy)) return Ausgang::weiter;
    stein_entfernen(fx, fy);
    // Until the next turn waits for a pick, a click would be lost.
    schirm(Schirm::busy);
    while (mausb() != 0) {
    }
    punkt_buchen();
    if (punkt < 0) animation1();
    if (punkt > 0) animation2();
    grundscreen(0);
    return Ausgang::zug;
}

}  // namespace

void spiel() {
    spielbeginn();
    for (;;) {
        grundscreen(0);
        for (;;) {
            bild();
            if (atari == 1 && dran == 2) {
                de_lay(300);
                if (schwach == 1)
                    atari_ok();
                else
                    atari_ueberlegt();
                break;
            }
            Ausgang a = klick();
            if (a == Ausgang::abbruch) return;
            if (a == Ausgang::zug) break;
        }
        spielerwechsel();
        if (linie_leer()) {
            spielende();
            return;
        }
    }
}
