// Integer line walk: the minor coordinate steps at the end of each run.
#include "graphics/bresnham.h"

#include "graphics/seiten.h"
#include "pc/dos.h"

void linedraw(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t farbe, uint16_t off,
              uint16_t seg) {
    uint8_t* basis = far_zeiger({seg, 0}, seite_bytes);
    if (!basis) return;
    int32_t p = int32_t(y1) * seite_breite + x1 + off;
    int32_t dy = y2 - y1, zeilenschritt = seite_breite;
    if (dy < 0) {
        zeilenschritt = -seite_breite;
        dy = -dy;
    }
    int32_t dx = x2 - x1, spaltenschritt = 1;
    if (dx < 0) {
        spaltenschritt = -1;
        dx = -dx;
    }
    int32_t haupt = spaltenschritt, hauptlang = dx, neben = zeilenschritt, nebenlang = dy;
    if (dx < dy) {
        haupt = zeilenschritt;
        hauptlang = dy;
        neben = spaltenschritt;
        nebenlang = dx;
    }
    int32_t e = 0;
    for (int32_t n = 0; n <= hauptlang; ++n) {
        if (p >= 0 && p < seite_bytes) basis[p] = uint8_t(farbe);
        p += haupt;
        e += nebenlang;
        if (e >= hauptlang) {
            e -= hauptlang;
            p += neben;
        }
    }
}

void linie(int8_t seite_nr, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t farbe) {
    FarPtr a = far_adresse(seite(seite_nr), seite_bytes);
    linedraw(x1, y1, x2, y2, farbe, a.off, a.seg);
}
