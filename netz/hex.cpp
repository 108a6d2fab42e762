/*
 * Turns bytes into lower-case hexadecimal text and back, high half first; upper-case digits are
 * refused on reading, so each byte string has exactly one accepted spelling.
 */
#include "netz/hex.h"

namespace {

constexpr char ziffern[] = "0123456789abcdef";

int wert(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

std::string hex_text(std::span<const uint8_t> bytes) {
    std::string t;
    t.reserve(bytes.size() * 2);
    for (uint8_t b : bytes) {
        t += ziffern[b >> 4];
        t += ziffern[b & 15];
    }
    return t;
}

bool hex_lesen(std::string_view text, std::span<uint8_t> ziel) {
    if (text.size() != ziel.size() * 2) return false;
    for (size_t i = 0; i < ziel.size(); ++i) {
        int hoch = wert(text[2 * i]), tief = wert(text[2 * i + 1]);
        // Tested before shifting: "3f" gives 3 and 15, so 0x3f.
        if (hoch < 0 || tief < 0) return false;
        ziel[i] = uint8_t(hoch << 4 | tief);
    }
    return true;
}
