#include "host/spielkunde.h"

namespace {

const char* const nur_text[] = {"text"};

Spielkunde kunde = {
    [](Taste) { return Tastenklick{}; },
    [] { return false; },
    [] { return false; },
    "",
    {},
    [] { return 0; },
    nur_text,
    [] { return std::string(); },
    [] { return std::string(); },
    [] { return true; },
    [](int16_t&, int16_t&) { return false; },
    [](int, Regelbild&) { return false; },
};

}  // namespace

void spielkunde_setzen(const Spielkunde& k) { kunde = k; }
const Spielkunde& spielkunde() { return kunde; }
