#include "netz/raumcode.h"

#include <array>
#include <cstdint>

#include "netz/zufall.h"

namespace {

constexpr char alphabet[] = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr size_t zeichen = 16, gruppe = 4;

std::string gruppiert(const std::string& roh) {
    std::string c;
    for (size_t i = 0; i < roh.size(); ++i) {
        if (i && i % gruppe == 0) c += '-';
        c += roh[i];
    }
    return c;
}

// The value of one character as read, or -1.
int wert(char c) {
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    if (c == 'O') c = '0';
    if (c == 'I' || c == 'L') c = '1';
    for (int i = 0; i < 32; ++i)
        if (alphabet[i] == c) return i;
    return -1;
}

bool frei(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~' || c == ':' || c == '/';
}

std::string maskiert(const std::string& t) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string m;
    for (unsigned char c : t) {
        if (frei(char(c))) {
            m += char(c);
        } else {
            m += '%';
            m += hex[c >> 4];
            m += hex[c & 15];
        }
    }
    return m;
}

}  // namespace

std::optional<std::string> raumcode_neu() {
    std::array<uint8_t, 10> bits;
    if (!zufall_fuellen(bits)) return std::nullopt;
    std::string roh;
    for (size_t i = 0; i < zeichen; ++i) {
        // Five bits from bit 5i on, counted from the first byte's top.
        size_t bit = 5 * i;
        unsigned zwei = unsigned(bits[bit / 8]) << 8 | (bit / 8 + 1 < bits.size() ? bits[bit / 8 + 1] : 0);
        roh += alphabet[zwei >> (11 - bit % 8) & 31];
    }
    return gruppiert(roh);
}

std::optional<std::string> raumcode_lesen(std::string_view text) {
    // Anything else (U, other signs, one character too many or too few) is
    // no code rather than a guess: a guess could open someone else's room.
    std::string roh;
    for (char c : text) {
        if (c == '-' || c == ' ') continue;
        int w = wert(c);
        if (w < 0 || roh.size() == zeichen) return std::nullopt;
        roh += alphabet[w];
    }
    if (roh.size() != zeichen) return std::nullopt;
    return gruppiert(roh);
}

std::string raum_link(const std::string& seite, const std::string& netz, const std::string& code) {
    const char trenner = seite.find('?') == std::string::npos ? '?' : '&';
    return seite + trenner + "net=" + maskiert(netz) + "&room=" + code;
}
