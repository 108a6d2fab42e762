// The mouse through the driver's interrupt 33h.
#include "media/maus.h"

#include "pc/dos.h"

int16_t mx, my, mb;
uint8_t mouse_s, mouse_h, klickwarten;

static Regs treiber(uint16_t funktion) {
    Regs r;
    r.ax = funktion;
    int86(0x33, r);
    return r;
}

void mausinit() {
    treiber(0);
    klickwarten = 0;
    mouse_h = 1;
    mouse_s = 0;
}

void hidem() {
    if (mouse_s != 1) return;
    treiber(2);
    mouse_h = 1;
    mouse_s = 0;
}

void mausxy() {
    Regs r = treiber(3);
    mx = int16_t(r.cx / 2);
    my = int16_t(r.dx);
}

int16_t mausb() { return int16_t(treiber(3).bx); }

// Waits for a fresh press: a button still down must be released first.
void mausloop() {
    do {
        mb = mausb();
    } while (mb != 0);
    klickwarten = 1;
    do {
        mausxy();
        mb = mausb();
    } while (mb == 0);
    klickwarten = 0;
}
