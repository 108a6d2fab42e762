// The game screen: the board drawn onto page 4 from the game state, and the
// turn indicator, scores and pointer drawn into the frame on page 5.
#include "game/spielbild.h"

#include "game/regeln.h"
#include "graphics/bresnham.h"
#include "graphics/seiten.h"
#include "media/font.h"
#include "media/maus.h"

int16_t anim, animz;
uint8_t screennr = 5;

namespace {

// Sprite sheet places of the tiles: marker's line look and ordinary look.
constexpr auto stein_tabelle(int16_t y0) {
    struct T {
        int16_t p[24][2];
    } t{};
    for (int code = 0; code < 24; ++code) {
        t.p[code][0] = int16_t(20 * (code % 12));
        t.p[code][1] = int16_t(y0 + 16 * (code / 12));
    }
    return t;
}
constexpr auto hell = stein_tabelle(0);
constexpr auto normal = stein_tabelle(64);

void stein(const int16_t (&tabelle)[24][2], int spalte_nr, int zeile_nr) {
    uint8_t code = feld1[spalte_nr][zeile_nr];
    rc_copy(kad2, tabelle[code][0], tabelle[code][1], 20, 16, kad4, int16_t(3 + 20 * spalte_nr),
            int16_t(4 + 16 * zeile_nr));
}

}  // namespace

const int16_t (&cpos)[24][2] = hell.p;
const int16_t (&cpos1)[24][2] = normal.p;

void zeige_dran(uint16_t ziel) {
    int16_t plattey, bildx, bildy;
    switch (dran) {
    case 0: plattey = 139, bildx = int16_t(42 * anim), bildy = 96; break;
    case 1: plattey = 152, bildx = int16_t(42 * anim), bildy = 139; break;
    case 2: plattey = 165, bildx = int16_t(126 + 42 * anim), bildy = 96; break;
    default: return;  // after a draw the frame picture shows alone
    }
    rc_copy(kad2, 126, plattey, 60, 13, ziel, 255, 49);
    rc_copy(kad2, bildx, bildy, 41, 42, ziel, 263, 3);
}

void grundscreen(uint8_t zip) {
    scopyd(kad1, kad4);
    zeige_dran(kad4);
    for (int s = 0; s < 12; ++s)
        for (int z = 0; z < 12; ++z)
            if (feld1[s][z]) stein(cpos1, s, z);
    for (int k = 0; k < 12; ++k) {
        int s = ri == 0 ? spalte : k, z = ri == 0 ? k : zeile;
        if (feld1[s][z]) stein(cpos, s, z);
    }
    if (zip == 0) {
        if (ri == 0)
            bbox();
        else
            bboy();
    }
}

void bbox() {
    int16_t x = int16_t(20 * spalte + 3);
    linie(4, x, 4, x, 194, 255);
    linie(4, int16_t(x + 20), 4, int16_t(x + 20), 194, 255);
}

void bboy() {
    int16_t y = int16_t(16 * zeile + 4);
    linie(4, 3, y, 242, y, 255);
    linie(4, 3, int16_t(y + 15), 242, int16_t(y + 15), 255);
}

void zeige_punkte() {
    fprintz(5, punkte[0], 307, 106, 0, -1);
    fprintz(5, atari == 0 ? punkte[1] : punkte[2], 307, 154, 0, -1);
}

void zeige_maus() {
    if (mx > 310) mx = 310;
    if (my > 191) my = 191;
    rcs_copy(kad2, 0, 191, 9, 9, kad5, mx, my);
}
