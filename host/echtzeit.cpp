#include "host/echtzeit.h"

#include <algorithm>

#include "pc/uhr.h"

namespace {

// A process that stood still (suspended, stopped in a debugger) does not
// race to catch up afterwards: the machine loses that time, as a PC whose
// clock was stopped would.
constexpr int64_t nachlauf_us = 100000;

}  // namespace

uint64_t Echtzeituhr::tick() const { return m * retrace_hz / 1000000; }

bool Echtzeituhr::kurz(uint64_t ziel) const { return ziel <= m + 1000000 / retrace_hz + 1; }

uint64_t Echtzeituhr::schritt(uint64_t ziel, uint64_t echt, bool kurz) {
    int64_t r = int64_t(echt) - versatz;
    if (r > int64_t(m) + nachlauf_us) {
        versatz += r - int64_t(m);
        r = int64_t(m);
    }
    const uint64_t jetzt_echt = uint64_t(std::max<int64_t>(r, 0));
    const uint64_t grenze = naechster_tick(jetzt_echt);
    m = std::max(m, std::min(ziel, kurz ? grenze : jetzt_echt));
    if (m >= ziel) return 0;
    // Woken at each tick on the way, so that the picture keeps up.
    return uint64_t(int64_t(kurz ? grenze : std::min(ziel, grenze)) + versatz);
}

void Echtzeituhr::springen(uint64_t ziel) {
    if (ziel <= m) return;
    versatz -= int64_t(ziel - m);
    m = ziel;
}
