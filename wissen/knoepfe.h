#pragma once
// The click areas the port's keys stand for, in screen pixels, as the
// game's code tests them: "ENDE" in the menu, "NEIN" in a question,
// "ABBRUCH" on the game's panel.
#include <cstdint>

struct Knopf {
    int16_t x, y;
};

inline constexpr Knopf ende_knopf{187, 175}, nein_knopf{110, 133}, abbruch_knopf{280, 190};
