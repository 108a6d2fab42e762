#include "tools/farben.h"

void grundpalette(Bild& b) {
    using namespace farbe;
    for (int i = 0; i < 16; ++i) {
        const uint8_t v = uint8_t((i * 63 + 7) / 15);
        farbe_setzen(b, i, {v, v, v});
    }
    verlauf(b, stahl, 8, {{2, 3, 7}, {18, 21, 28}, {54, 57, 62}});
    verlauf(b, gold, 8, {{12, 6, 1}, {40, 27, 6}, {58, 48, 18}, {63, 61, 44}});
    verlauf(b, rot, 8, {{14, 1, 2}, {44, 9, 9}, {63, 44, 40}});
    verlauf(b, gruen, 8, {{1, 11, 3}, {9, 39, 13}, {44, 62, 46}});
    verlauf(b, rot_licht, 8, {{36, 8, 2}, {63, 36, 12}, {63, 62, 54}});
    verlauf(b, gruen_licht, 8, {{8, 32, 6}, {36, 63, 26}, {61, 63, 58}});
    verlauf(b, haut, 8, {{18, 8, 5}, {45, 29, 20}, {63, 54, 46}});
    verlauf(b, blond, 4, {{30, 20, 6}, {61, 54, 28}});
    verlauf(b, kupfer, 4, {{24, 6, 2}, {58, 30, 12}});
    verlauf(b, blau, 8, {{2, 4, 16}, {12, 24, 47}, {44, 54, 63}});
    farbe_setzen(b, led_dunkel, {2, 9, 5});
    farbe_setzen(b, marke, {24, 63, 28});
    verlauf(b, lila, 6, {{14, 4, 18}, {36, 16, 44}, {57, 40, 61}});
    verlauf(b, feuer, 8, {{20, 2, 0}, {58, 22, 2}, {63, 46, 10}, {63, 63, 45}});
    verlauf(b, creme, 7, {{36, 32, 24}, {63, 62, 56}});
    farbe_setzen(b, hell, {63, 63, 24});
}

uint8_t auf_8bit(uint8_t v) { return uint8_t((v * 255 + 62) / 63); }
