#pragma once
// Random bytes from the system (getentropy), for room codes, session ids and
// the numbers each side contributes to the seed.
#include <cstdint>
#include <span>

// Fills all of `ziel`; false when the system has none to give.
bool zufall_fuellen(std::span<uint8_t> ziel);
