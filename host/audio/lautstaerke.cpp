#include "host/audio/lautstaerke.h"

#include <algorithm>
#include <atomic>

namespace {

int prozent = lautstaerke_vorgabe;
bool leise = false;
bool da = false;
// The gain in 1/65536, read by the audio callback.
std::atomic<uint32_t> faktor{65536};

// The square of the fraction: steps of 10% then sound about even,
// rather than all the change being crowded into the lowest steps.
void faktor_setzen() {
    uint32_t p = leise ? 0 : uint32_t(prozent);
    faktor.store((p * p * 65536 + 5000) / 10000, std::memory_order_relaxed);
}

}  // namespace

void lautstaerke_setzen(int p) {
    prozent = std::clamp(p, 0, 100);
    leise = false;
    faktor_setzen();
}

int lautstaerke() { return prozent; }

void stumm_umschalten() {
    leise = !leise;
    faktor_setzen();
}

bool stumm() { return leise; }

void musik_da_setzen(bool d) { da = d; }
bool musik_da() { return da; }

void lautstaerke_anwenden(int16_t* proben, uint32_t frames) {
    int64_t f = faktor.load(std::memory_order_relaxed);
    if (f == 65536) return;
    for (uint32_t i = 0; i < 2 * frames; ++i) proben[i] = int16_t(proben[i] * f / 65536);
}
