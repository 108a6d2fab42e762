#include "host/textbild.h"

#include "common/glyphen.h"
#include "common/png.h"
#include "pc/textschirm.h"

const uint32_t textbild_farben[256] = {0xFF000000, 0xFFAAAAAA};

void textbild_malen(uint8_t* ziel) {
    for (int zeile = 0; zeile < 25; ++zeile) {
        for (int spalte = 0; spalte < 80; ++spalte) {
            const uint8_t* g = glyphen[static_cast<uint8_t>(textschirm[zeile][spalte])];
            for (int r = 0; r < 8; ++r) {
                uint8_t* p = ziel + (zeile * 8 + r) * textbild_b + spalte * 8;
                for (int k = 0; k < 8; ++k) p[k] = k >= 1 && k <= 5 && (g[r] >> (k - 1) & 1);
            }
        }
    }
}

bool textbild_als_png(const char* datei) {
    static uint8_t indizes[textbild_b * textbild_h];
    static uint32_t pixel[textbild_b * textbild_h];
    textbild_malen(indizes);
    for (int i = 0; i < textbild_b * textbild_h; ++i) pixel[i] = textbild_farben[indizes[i]];
    return png_schreiben(datei, textbild_b, textbild_h, pixel);
}
