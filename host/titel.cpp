/*
 * Keeps the last message with its start time and works out the title at each query, so no timer
 * clears a message: it gives way to the notice at the first pflegen from 2000 ms on.
 */
#include "host/titel.h"

namespace {

constexpr uint64_t meldedauer_ms = 2000;

}  // namespace

void Titel::melden(std::string text, uint64_t jetzt_ms) {
    meldung = std::move(text);
    seit = jetzt_ms;
}

bool Titel::pflegen(uint64_t jetzt_ms, std::string& titel) const {
    const bool mit = !meldung.empty() && jetzt_ms - seit < meldedauer_ms;
    const std::string& zusatz = mit ? meldung : hinweis;
    const std::string soll = zusatz.empty() ? "ZELMOR" : "ZELMOR - " + zusatz;
    if (soll == titel) return false;
    titel = soll;
    return true;
}
