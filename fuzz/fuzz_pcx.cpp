// Any picture file through the loader, any stream through the decoder.
#include <vector>

#include "fuzz/eingabe.h"
#include "graphics/seiten.h"
#include "media/pcx.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t n) {
    if (n < 2) return 0;
    int8_t ziel = int8_t(daten[0] % 5);  // 0..4: never the scratch page 5
    pcxload(5, ziel, als_datei(daten + 2, n - 2), daten[1] & 1);
    static uint8_t bild[seite_bytes];
    pcx_entpacken(daten, uint32_t(n), bild);
    return 0;
}
