#pragma once
// Bytes as lower-case hexadecimal text, as the room's messages carry them.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

std::string hex_text(std::span<const uint8_t> bytes);
// Exactly ziel.size() bytes from exactly twice as many lower-case hex
// digits; false for anything else (ziel is then undefined).
bool hex_lesen(std::string_view text, std::span<uint8_t> ziel);
