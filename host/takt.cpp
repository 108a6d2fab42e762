/*
 * Advances machine time to a goal in steps, each asking the backend to run to the earliest of the
 * goal, the next steering's moment and the time limit. At every stop the sound card catches up
 * first, then a pending request or the limit may end the run by exception, and only then do the
 * steerings act. takt_starten empties the steering slots, so registering comes after it.
 */
#include "host/takt.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "host/augenblick.h"
#include "host/backend.h"
#include "host/signale.h"
#include "host/soundkarte.h"
#include "host/steuerung.h"
#include "pc/ende.h"

namespace {

Steuerung steuerungen[4] = {};
uint64_t zeitgrenze = UINT64_MAX;
std::optional<uint64_t> grenze_ms;

bool keine_steuerung() {
    return std::none_of(std::begin(steuerungen), std::end(steuerungen), [](Steuerung s) { return s != nullptr; });
}

// Each steering acts at now; the earliest moment one acts again.
uint64_t steuern(uint64_t now) {
    uint64_t weck = UINT64_MAX;
    bool eine_fertig = false;
    for (Steuerung& s : steuerungen) {
        if (!s) continue;
        const Steuerschritt schritt = s(now, backend().uhr_steht());
        weck = std::min(weck, schritt.wieder_bei);
        if (schritt.fertig) {
            s = nullptr;
            eine_fertig = true;
        }
    }
    // Reported only in the pass where the last one finishes, not in every pass without steerings.
    if (eine_fertig && keine_steuerung()) backend().steuerung_fertig();
    return weck;
}

}  // namespace

void steuerung_anmelden(Steuerung s) {
    for (Steuerung& platz : steuerungen)
        if (!platz) {
            platz = s;
            return;
        }
}

void steuerung_abmelden(Steuerung s) {
    for (Steuerung& platz : steuerungen)
        if (platz == s) platz = nullptr;
}

void takt_starten(std::optional<uint64_t> max_time_ms) {
    std::fill(std::begin(steuerungen), std::end(steuerungen), nullptr);
    grenze_ms = max_time_ms;
    // Milliseconds to the clock's microseconds: 1500 becomes 1500000.
    zeitgrenze = max_time_ms ? *max_time_ms * 1000 : UINT64_MAX;
    augenblick_zuruecksetzen();
}

void takt_laufen_bis(uint64_t ziel) {
    for (;;) {
        const uint64_t now = backend().jetzt();
        augenblick_schritt(now);
        soundkarte_nachziehen(now);
        // Ends the run the way a window close would, from wherever time passes.
        anforderung_pruefen();
        if (now >= zeitgrenze) {
            std::fprintf(stderr, "zelmor: %llu ms of machine time have passed (--max-time)\n",
                         (unsigned long long)*grenze_ms);
            throw ProgrammEnde{3};
        }
        const uint64_t weck = steuern(now);
        // Tested after the steerings, so they act once even when the goal is already reached.
        if (now >= ziel) return;
        augenblick_im_lauf();
        backend().laufen_bis(std::min({ziel, weck, zeitgrenze}));
    }
}
