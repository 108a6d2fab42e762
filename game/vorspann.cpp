#include "game/vorspann.h"

#include <cstdint>

#include "game/woerter.h"
#include "game/zustand.h"
#include "graphics/palette.h"
#include "graphics/rnd_copy.h"
#include "graphics/seiten.h"
#include "media/font.h"
#include "media/maus.h"
#include "media/pcx.h"
#include "music/zelsnd.h"

int16_t i, ii;

namespace {

// A band of page 1 rises out of the bottom edge over the background page,
// growing to its full height, one row a refresh.
void aufsteigen(uint16_t grund, int16_t qy, int16_t breite, int16_t hoehe, int16_t zx,
                int16_t oben) {
    i = 1;
    ii = 199;
    do {
        vsync();
        scopyd(grund, kad4);
        rcs_copy(kad1, 0, qy, breite, i, kad4, zx, ii);
        scopyd(kad4, kad0);
        if (i < hoehe) ++i;
        --ii;
    } while (ii > oben);
}

}  // namespace

void vorspann() {
    schirm(Schirm::intro);
    pcxload(5, 1, "WEX1.MCP", 1);
    farbset();
    scopyd(kad1, kad0);
    de_lay(1000);
    fadeout(0);
    vgacls(0, 0);

    pcxload(5, 1, "WEX0.MCP", 1);
    vgacls(0, 2);
    pcxload(5, 3, "WEX2.MCP", 0);
    farbset();
    rnd_copy(2);
    aufsteigen(kad2, 0, 320, 40, 0, 64);
    de_lay(2000);
    rnd_copy(3);
    aufsteigen(kad3, 155, 100, 16, 135, 130);
    de_lay(1000);
    fadeout(5);
    vgacls(0, 0);

    pcxload(5, 1, "ZEL003.MCP", 1);
    pcxload(5, 2, "ZEL004.MCP", 0);
    farbset();
    scopyd(kad1, kad5);
    blendein_5a(10);
    fprint(0, woerter->klick, 10, 191, 255, -1);
    mausloop();
    for (int16_t erste : {0, 1})
        for (int16_t zeile = erste; zeile < 200; zeile = int16_t(zeile + 2)) {
            rc_copy(kad2, 0, zeile, 320, 1, kad0, 0, zeile);
            de_lay(10);
        }
    fprint(0, woerter->klick, 10, 191, 255, -1);
    mausloop();
    schirm(Schirm::busy);
    blendeaus(0, 10);
}
