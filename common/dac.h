#pragma once
// The VGA DAC's levels as a monitor shows them: 6 bits a channel (0..63)
// spread over 8 bits (0..255), rounded to the nearest. The program shows
// its pictures so, and the generator previews them so.
#include <cstdint>

constexpr uint8_t dac_8bit(uint8_t stufe) { return uint8_t((stufe * 255 + 31) / 63); }

// One DAC entry (red, green, blue levels) as 0xFFRRGGBB.
constexpr uint32_t dac_farbe(const uint8_t* rgb) {
    return 0xFF000000u | uint32_t(dac_8bit(rgb[0])) << 16 | uint32_t(dac_8bit(rgb[1])) << 8 | dac_8bit(rgb[2]);
}
