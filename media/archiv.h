#pragma once
#include <cstdint>

inline constexpr uint32_t archiv_satz = 768 + 64000;

// Record dsatz of the archive into page kit, its palette into farb
// (fafa 1) or nofarb (fafa 0). 1 on success, 0 when the file is missing.
int16_t load_res(uint8_t dsatz, uint8_t kit, const char* help_s, uint8_t fafa);
