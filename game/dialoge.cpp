// The two confirmation questions: a box over the screen with the
// computer's portrait talking, answered by a fresh press on a button.
#include "game/dialoge.h"

#include "game/effekte.h"
#include "game/hauptmenu.h"
#include "game/spielbild.h"
#include "game/zustand.h"
#include "graphics/palette.h"
#include "graphics/seiten.h"
#include "media/archiv.h"
#include "media/maus.h"
#include "music/zelsnd.h"

namespace {

// The frames of a dialog on its background page until a button is pressed.
int16_t fragen(uint16_t grund, bool farbkreis) {
    schirm(Schirm::busy);
    for (;;) {
        song_loop();
        scopyd(grund, kad5);
        if (farbkreis) pal_rot(128, 159, farb);
        vsync();
        if (farbkreis) farbset();
        rc_copy(kad2, int16_t(126 + 42 * anim), 96, 41, 42, kad5, 47, 66);
        if (++animz >= 70) {
            anim = int16_t(anim >= 2 ? 0 : anim + 1);
            animz = 0;
        }
        mausxy();
        zeige_maus();
        scopyd(kad5, kad0);
        mb = mausb();
        // A press counts once the question has seen the buttons up.
        if (mb == 0) {
            mausok = 0;
            schirm(Schirm::dialog);
            continue;
        }
        if (mausok == 1) continue;
        mausok = 1;
        if (my >= 128 && my <= 139) {
            int16_t antwort = mx >= 82 && mx <= 139 ? 0 : mx >= 143 && mx <= 200 ? 1 : -1;
            if (antwort >= 0) {
                schirm(Schirm::busy);
                return antwort;
            }
        }
    }
}

}  // namespace

int16_t dos() {
    load_res(16, 4, "ZEL.000", 0);
    rc_copy(kad3, 170, 170, 55, 20, kad5, 170, 170);
    rc_copy(kad4, 0, 87, 203, 86, kad5, 40, 60);
    scopyd(kad5, kad4);
    return fragen(kad4, true);
}

int16_t abbruch() {
    load_res(16, 3, "ZEL.000", 0);
    rc_copy(kad1, 240, 170, 79, 29, kad5, 240, 170);
    rc_copy(kad3, 0, 0, 203, 86, kad5, 40, 60);
    scopyd(kad5, kad3);
    return fragen(kad3, false);
}
