// The palette in force, the DAC loads, the fade to black and the two wipes.
#include "graphics/palette.h"

#include <algorithm>
#include <cstring>

#include "graphics/seiten.h"
#include "pc/dos.h"
#include "pc/uhr.h"

uint8_t farb[768];
uint8_t nofarb[768];

static void dac_laden(const uint8_t* tabelle) {
    FarPtr a = far_adresse(tabelle, 768);
    Regs r;
    r.ax = 0x1012;
    r.bx = 0;
    r.cx = 256;
    r.es = a.seg;
    r.dx = a.off;
    int86(0x10, r);
}

static void warten(uint8_t ms) {
    if (ms) delay(ms);
}

void farbset() { dac_laden(farb); }

// Every level falls by one DAC unit per step, so the fade lasts as many
// steps as the brightest level is high.
void fadeout(int8_t) {
    std::memcpy(nofarb, farb, sizeof nofarb);
    uint8_t h = *std::max_element(nofarb, nofarb + 768);
    for (int schritt = 0; schritt < h; ++schritt) {
        for (uint8_t& v : nofarb)
            if (v > 0) --v;
        dac_laden(nofarb);
        vsync();
    }
}

void blendeaus(uint8_t color, uint8_t speed) {
    uint8_t* s = screenadr;
    for (int k = 0; k < 100; ++k) {
        for (int y = 0; y < seite_hoehe; ++y) {
            s[y * seite_breite + k] = color;
            s[y * seite_breite + 319 - k] = color;
        }
        for (int x = k; x <= 319 - k; ++x) {
            s[k * seite_breite + x] = color;
            s[(199 - k) * seite_breite + x] = color;
        }
        warten(speed);
    }
}

void blendein_5a(uint8_t speed) {
    uint8_t* s = screenadr;
    const uint8_t* q = kit5;
    for (int schritt = 0; schritt < 100; ++schritt) {
        int k = 99 - schritt;
        for (int j = 0; j < 100; ++j) {
            for (int y : {99 - j, 100 + j}) {
                s[y * seite_breite + k] = q[y * seite_breite + k];
                s[y * seite_breite + 319 - k] = q[y * seite_breite + 319 - k];
            }
        }
        for (int x = schritt + 1; x <= 318 - schritt; ++x) {
            s[k * seite_breite + x] = q[k * seite_breite + x];
            s[(199 - k) * seite_breite + x] = q[(199 - k) * seite_breite + x];
        }
        warten(speed);
    }
}
