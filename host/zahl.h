#pragma once
// Whole numbers as the command line, the settings file and scripts write
// them: decimal digits, with a '-' before them only where the range holds
// negative numbers; nothing else, not even blanks.
#include <cstdint>
#include <optional>
#include <string_view>

// The number, or nullopt when the text is none or lies outside von..bis.
std::optional<int64_t> zahl_lesen(std::string_view text, int64_t von, int64_t bis);
