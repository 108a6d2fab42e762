#include "game/spielende.h"

#include "game/regeln.h"
#include "game/spielbild.h"
#include "game/woerter.h"
#include "game/zustand.h"
#include "graphics/seiten.h"
#include "media/archiv.h"
#include "media/font.h"
#include "media/maus.h"
#include "music/zelsnd.h"

namespace {

// First frame of each side's portrait, one pixel larger each way.
void bildnis(int16_t x, int16_t y, int16_t ziel_x) { rc_copy(kad2, x, y, 42, 43, kad3, ziel_x, 20); }

void bildnisse() {
    switch (dran) {
    case 0: bildnis(0, 96, 20); break;
    case 1: bildnis(0, 139, 20); break;
    case 2: bildnis(126, 96, 20); break;
    default:
        if (atari == 1) {
            bildnis(126, 96, 20);
            bildnis(0, 96, 82);
        } else {
            bildnis(0, 96, 82);
            bildnis(0, 139, 20);
        }
        fprint(3, woerter->keiner_gewinnt, 40, 100, 0, -1);
    }
}

// The band of the result picture that ends at row 189 grows down from
// screen row 10; two rows a refresh, as fast as the copies ran then.
void einrollen() {
    for (int16_t k = 0; k <= 180; ++k) {
        rc_copy(kad3, 10, int16_t(189 - k), 227, int16_t(k + 1), kad0, 10, 10);
        if (k % 2 == 1) vsync();
    }
}

}  // namespace

void spielende() {
    sieger();
    grundscreen(0);
    if (screennr - 1 > 6)
        screennr = 2;
    else
        ++screennr;
    grundscreen(0);
    scopyd(kad4, kad5);
    zeige_punkte();
    scopyd(kad5, kad0);
    de_lay(1500);
    load_res(zbild, 3, "ZEL.001", 0);
    bildnisse();
    fprint(0, woerter->klick, 270, 172, 255, -1);
    schirm(Schirm::end);
    mausloop();
    einrollen();
    mausloop();
}
