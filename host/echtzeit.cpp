#include "host/echtzeit.h"

#include <algorithm>

#include "pc/uhr.h"

namespace {

// A process that stood still (suspended, stopped in a debugger) does not
// race to catch up afterwards: the machine loses that time, as a PC whose
// clock was stopped would.
constexpr int64_t nachlauf_us = 100000;

}  // namespace

uint64_t Echtzeituhr::schritt(uint64_t ziel, uint64_t echt) {
    int64_t r = int64_t(echt) - versatz;
    if (r > int64_t(m) + nachlauf_us) {
        versatz += r - int64_t(m);
        r = int64_t(m);
    }
    uint64_t grenze = naechster_tick(uint64_t(std::max<int64_t>(r, 0)));
    m = std::max(m, std::min(ziel, grenze));
    if (m >= ziel) return 0;
    return uint64_t(int64_t(grenze) + versatz);
}

void Echtzeituhr::springen(uint64_t ziel) {
    if (ziel <= m) return;
    versatz -= int64_t(ziel - m);
    m = ziel;
}
