#include "host/web/ton.h"

#include <algorithm>
#include <cstdint>

#include "fm/fmtreiber.h"
#include "host/audio/lautstaerke.h"
#include "host/web/js.h"

namespace {

constexpr uint32_t stueck = 1024;
// At most this much music at once.
constexpr uint64_t hoechstens = fm_rate / 4;

uint64_t geschickt = 0;  // frames rendered so far

}  // namespace

void ton_pumpen() {
    const uint64_t ziel = uint64_t(std::max(0.0, ton_ziel(double(geschickt))));
    if (ziel <= geschickt) return;
    uint64_t n = ziel - geschickt;
    geschickt = ziel;
    // A page that stood still (a hidden tab, a debugger): the music loses
    // that time, as the machine clock does.
    n = std::min(n, hoechstens);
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
