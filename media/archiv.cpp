// Archives: a byte with the highest record number, then records of a
// palette and an uncompressed picture.
#include "media/archiv.h"

#include <cstdio>

#include "graphics/palette.h"
#include "graphics/seiten.h"
#include "pc/dateien.h"

int16_t load_res(uint8_t dsatz, uint8_t kit, const char* help_s, uint8_t fafa) {
    // The first open also tells whether the archive exists.
    FILE* f = dos_oeffnen(help_s);
    if (!f) return 0;
    int n = std::fgetc(f);
    std::fclose(f);
    uint8_t hoechster = n == EOF ? 0 : uint8_t(n);
    if (dsatz > hoechster) dsatz = hoechster;

    f = dos_oeffnen(help_s);
    if (!f) return 0;
    // A short file fills only what it holds; the rest keeps its old contents.
    if (std::fseek(f, long(uint32_t(dsatz) * archiv_satz + 1), SEEK_SET) == 0) {
        std::fread(fafa == 1 ? farb : nofarb, 1, 768, f);
        std::fread(seite(int8_t(kit <= 5 ? kit : 0)), 1, seite_bytes, f);
    }
    std::fclose(f);
    return 1;
}
