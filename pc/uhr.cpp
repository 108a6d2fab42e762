#include "pc/uhr.h"

#include "pc/wirt.h"

namespace {

// A PC switched off stands still.
void laufen_bis(uint64_t us) {
    if (Wirt* w = pc_wirt()) w->laufen_bis(us);
}

}  // namespace

uint64_t uhr_us() {
    Wirt* w = pc_wirt();
    return w ? w->jetzt() : 0;
}

uint32_t uhr_ms() { return uint32_t(uhr_us() / 1000); }

void delay(uint32_t ms) { laufen_bis(uhr_us() + uint64_t(ms) * 1000); }

uint64_t naechster_tick(uint64_t us) {
    uint64_t tick = us * retrace_hz / 1000000 + 1;
    return (tick * 1000000 + retrace_hz - 1) / retrace_hz;
}

void retrace_warten() { laufen_bis(naechster_tick(uhr_us())); }

uint32_t uhr_saat() {
    Wirt* w = pc_wirt();
    return w ? w->saat() : 0;
}
