/*
 * Turns text into a bounded number with a single strict from_chars pass.
 */
#include "host/zahl.h"

#include <charconv>

std::optional<int64_t> zahl_lesen(std::string_view text, int64_t von, int64_t bis) {
    // "-0" is refused here when von is 0, though its value would pass the range check.
    if (text.empty() || (text[0] == '-' && von >= 0)) return std::nullopt;
    int64_t wert;
    const char* ende = text.data() + text.size();
    auto [p, fehler] = std::from_chars(text.data(), ende, wert);
    if (fehler != std::errc() || p != ende || wert < von || wert > bis) return std::nullopt;
    return wert;
}
