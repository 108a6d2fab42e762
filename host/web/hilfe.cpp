// The rules pictures for the page's help panel (hilfe.js), as a canvas
// takes them.
#include <emscripten/emscripten.h>

#include "common/dac.h"
#include "host/spielkunde.h"

// The data set's rules picture nummer (0 the first) as 320 x 200 RGBA
// pixels through its palette, as the DAC shows them, valid until the next
// call; nullptr past the last one or when the data set lacks it.
extern "C" EMSCRIPTEN_KEEPALIVE const uint8_t* seite_regelbild(int nummer) {
    static Regelbild bild;
    static uint8_t rgba[sizeof bild.punkte * 4];
    if (!spielkunde().regelbild(nummer, bild)) return nullptr;
    for (size_t i = 0; i < sizeof bild.punkte; ++i) {
        const uint8_t* f = bild.farben + 3 * bild.punkte[i];
        for (int k = 0; k < 3; ++k) rgba[4 * i + size_t(k)] = dac_8bit(f[k]);
        rgba[4 * i + 3] = 255;
    }
    return rgba;
}
