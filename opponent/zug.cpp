/*
 * Carries out a chosen move: the tile's points are read before stein_nehmen takes it, and their
 * sign picks the animation.
 */
#include "opponent/zug.h"

#include "game/effekte.h"
#include "game/spielbild.h"

int16_t cfplus[12][12];
int16_t hf[12];

void zug_spielen(Wahl w) {
    fx = w.x;
    fy = w.y;
    punkt = 0;
    animation3();
    w1 = feld1[fx][fy];
    if (w1 != 0)
        punkt = steinwert(w1);
    stein_nehmen(fx, fy);
    if (punkt < 0) animation1();
    if (punkt > 0) animation2();
    grundscreen(0);
}
