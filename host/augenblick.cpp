#include "host/augenblick.h"

#include "host/backend.h"

namespace {

// The last step of the time loop: its machine time, whether it was the
// first at that time, and whether the backend is letting time pass since.
int64_t schritt_zeit = -1;
bool schritt_erster = true;
bool im_lauf = false;

}  // namespace

uint64_t augenblick() {
    uint64_t m = backend().jetzt();
    return (im_lauf ? int64_t(m) > schritt_zeit : schritt_erster) ? m : m + 1;
}

void augenblick_schritt(uint64_t t) {
    schritt_erster = int64_t(t) > schritt_zeit;
    schritt_zeit = int64_t(t);
    im_lauf = false;
}

void augenblick_im_lauf() { im_lauf = true; }

void augenblick_zuruecksetzen() {
    schritt_zeit = -1;
    schritt_erster = true;
    im_lauf = false;
}
