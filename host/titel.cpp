#include "host/titel.h"

#include <utility>

namespace {

constexpr uint64_t meldedauer_ms = 2000;

}  // namespace

void Titel::melden(std::string text, uint64_t jetzt_ms) {
    meldung = std::move(text);
    seit = jetzt_ms;
}

bool Titel::pflegen(uint64_t jetzt_ms, std::string& titel) const {
    const bool mit = !meldung.empty() && jetzt_ms - seit < meldedauer_ms;
    const std::string soll = mit ? "ZELMOR - " + meldung : "ZELMOR";
    if (soll == titel) return false;
    titel = soll;
    return true;
}
