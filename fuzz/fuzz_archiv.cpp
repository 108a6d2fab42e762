// Any archive file, any record number, any page and palette choice.
#include "fuzz/eingabe.h"
#include "graphics/seiten.h"
#include "media/archiv.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t n) {
    if (n < 3) return 0;
    uint8_t satz = daten[0], kit = daten[1], fafa = daten[2] & 1;
    load_res(satz, kit, als_datei(daten + 3, n - 3), fafa);
    return 0;
}
