#pragma once
// The 5 x 8 font: one byte per row, bit 0 the leftmost column, bits 5..7
// unused. The generator writes it as "C_Z88.FNT"; the text screen draws with it.
#include <cstdint>

extern const uint8_t glyphen[256][8];
