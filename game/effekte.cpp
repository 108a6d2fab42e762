// Small effects: the pick animations, the computer's blinking pointer, the
// palette rotation of the menu and the farewell starfield.
#include "game/effekte.h"

#include <cstring>

#include "game/regeln.h"
#include "game/spielbild.h"
#include "graphics/seiten.h"
#include "media/maus.h"
#include "music/zelsnd.h"

STARS star[500];

// Seven frames from the sprite sheet row on the cell just emptied.
static void pick_animation(int16_t reihe) {
    grundscreen(1);
    int16_t x = int16_t(20 * fx + 3), y = int16_t(16 * fy + 4);
    for (int16_t k = 0; k < 7; ++k) {
        scopyd(kad4, kad5);
        zeige_punkte();
        rcs_copy(kad2, int16_t(20 * k), reihe, 20, 16, kad5, x, y);
        scopyd(kad5, kad0);
        de_lay(40);
    }
}

void animation1() { pick_animation(32); }
void animation2() { pick_animation(48); }

void animation3() {
    grundscreen(1);
    int16_t x = int16_t(20 * fx + 13), y = int16_t(16 * fy + 12);
    for (int k = 0; k < 8; ++k) {
        scopyd(kad4, kad5);
        zeige_punkte();
        if (k % 2 == 0) rcs_copy(kad2, 0, 191, 9, 9, kad5, x, y);
        scopyd(kad5, kad0);
        de_lay(200);
    }
}

void pal_rot(int16_t start, int16_t end, uint8_t* tabelle) {
    if (start < 0 || start > 255 || end < 0 || end > 255) return;
    uint8_t gemerkt[3];
    std::memcpy(gemerkt, tabelle + 3 * start, 3);
    if (start <= end)
        std::memmove(tabelle + 3 * start, tabelle + 3 * (start + 1), size_t(3 * (end - start)));
    else
        std::memmove(tabelle + 3 * (end + 1), tabelle + 3 * end, size_t(3 * (start - end)));
    std::memcpy(tabelle + 3 * end, gemerkt, 3);
}

// Only the picture's dark parts (colours 0..140) let a star through.
void putpix1(int16_t x, int16_t y, uint8_t color) {
    if (x < 0 || x >= seite_breite || y < 0 || y >= seite_hoehe) return;
    uint8_t& p = screenadr[y * seite_breite + x];
    if (p <= 140) p = color;
}

void sterne() {
    for (STARS& s : star) {
        s.x = 319;
        s.y = zufallszahl(200);
        s.ebene = uint8_t(zufallszahl(256));
    }
    do {
        vsync();
        for (STARS& s : star) {
            putpix1(s.x, s.y, 0);
            s.x = int16_t(s.x - ((s.ebene >> 5) + 1));
            if (s.x < 0) {
                s.x = 319;
                s.y = zufallszahl(200);
                s.ebene = uint8_t(zufallszahl(256));
            }
            putpix1(s.x, s.y, uint8_t(s.ebene >> 4));
        }
    } while (mausb() == 0);
    mausb();
}
