// Dissolve: the screen takes the page's pixels in the order of a fixed
// 16-bit sequence, so every dissolve shows the same pattern.
#include "graphics/rnd_copy.h"

#include "graphics/seiten.h"

// Spread over about 70 refreshes, as long as the dissolve lasted on the
// machines the game was made for.
static constexpr int schritte_je_bild = 937;

uint16_t rnd_weiter(uint16_t r) {
    do {
        r = uint16_t(r * 17 + 87);
    } while (r >= seite_bytes);
    return r;
}

void rnd_copy(uint8_t nummer) {
    zielwahl(0);
    const uint8_t* quelle = seite(int8_t(nummer));
    uint16_t r = 0;
    for (int n = 0; n < 65535; ++n) {
        r = rnd_weiter(r);
        screenadr[r] = quelle[r];
        if (n % schritte_je_bild == schritte_je_bild - 1) vsync();
    }
}
