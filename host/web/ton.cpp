#include "host/web/ton.h"

#include <algorithm>
#include <cstdint>

#include "fm/fmtreiber.h"
#include "host/audio/lautstaerke.h"
#include "host/web/js.h"

namespace {

constexpr uint32_t stueck = 1024;

uint64_t geschickt = 0;  // frames the songs have run so far, heard or not

}  // namespace

void ton_pumpen() {
    const double ziel = ton_ziel(double(geschickt));
    if (!(ziel >= double(geschickt + 1))) return;
    // The page keeps the target within its lead of what the output has played.
    uint64_t n = uint64_t(ziel) - geschickt;
    geschickt += n;
    if (!ton_hoerbar()) return fm_laufen(nullptr, uint32_t(n));
    int16_t puffer[2 * stueck];
    while (n > 0) {
        const uint32_t m = uint32_t(std::min<uint64_t>(n, stueck));
        fm_laufen(puffer, m);
        lautstaerke_anwenden(puffer, m);
        ton_senden(puffer, int(m));
        n -= m;
    }
}
