#pragma once
// A place on the game's screen, in screen pixels.
#include <cstdint>

struct Knopf {
    int16_t x, y;
};

// The corner of the panel's abort area where the pointer, held at x 310
// and y 191 at most, still lands.
inline constexpr Knopf abbruch_knopf{280, 190};
