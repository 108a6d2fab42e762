// Run-length encoded pictures with a 128-byte header and a 768-byte
// 8-bit palette at the end of the file.
#include "media/pcx.h"

#include <cstdio>

#include "graphics/palette.h"
#include "graphics/seiten.h"
#include "pc/dateien.h"

PCX pcx;

uint32_t pcx_entpacken(const uint8_t* quelle, uint32_t laenge, uint8_t* ziel) {
    uint32_t i = 0, n = 0;
    while (n < seite_bytes && i < laenge) {
        uint8_t code = quelle[i++];
        uint32_t anzahl = 1;
        if (code > 192) {
            if (i >= laenge) break;
            anzahl = code & 63;
            code = quelle[i++];
        }
        while (anzahl-- && n < seite_bytes) ziel[n++] = code;
    }
    return n;
}

void pcxload(uint8_t nummer, int8_t nummer1, const char* help_s, uint8_t farbok) {
    FILE* f = dos_oeffnen(help_s);
    if (!f) return;
    long l = -1;
    if (std::fseek(f, 0, SEEK_END) == 0) l = std::ftell(f);
    // The encoded part must fit the scratch page; other files are refused.
    if (l <= 896 || l - 896 > seite_bytes || std::fseek(f, 0, SEEK_SET) != 0 ||
        std::fread(&pcx, 1, sizeof pcx, f) != sizeof pcx) {
        std::fclose(f);
        return;
    }
    uint8_t* kratz = seite(int8_t(nummer));
    uint32_t gelesen = uint32_t(std::fread(kratz, 1, size_t(l - 896), f));
    if (farbok == 1) {
        for (uint8_t& v : farb) {
            int c = std::fgetc(f);
            if (c == EOF) break;
            v = uint8_t(c * 63 / 255);
        }
    }
    std::fclose(f);
    kitwahl(int8_t(nummer));
    zielwahl(nummer1);
    pcx_entpacken(seite_von(sadr), gelesen, seite_von(zadr));
}
