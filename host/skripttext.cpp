/*
 * Translates between the script language's text and the values the program works with, in both
 * directions. Words are looked up in tables whose position is the value, so reading and writing
 * share one list. Times are whole microseconds inside and decimal milliseconds in text, and what
 * dauer_text writes for up to a day dauer_lesen takes back unchanged.
 */
#include "host/skripttext.h"

#include <cstdio>
#include <iterator>

#include "host/spielkunde.h"
#include "host/zahl.h"

namespace {

constexpr const char* knopf_woerter[] = {"left", "right", "middle"};
static_assert(std::size(knopf_woerter) == knopf_zahl);

constexpr const char* tasten_woerter[] = {"esc", "space", "m", "plus", "minus", "f11", "f12"};
static_assert(std::size(tasten_woerter) == size_t(Taste::f12) + 1);

}  // namespace

uint8_t knopf_bits(std::string_view name) {
    for (unsigned i = 0; i < knopf_zahl; ++i)
        if (name == knopf_woerter[i]) return uint8_t(1u << i);
    return 0;
}

// Unchecked index: bit_nr must be below knopf_zahl.
const char* knopf_wort(unsigned bit_nr) { return knopf_woerter[bit_nr]; }

std::optional<Taste> taste_namens(std::string_view name) {
    for (size_t i = 0; i < std::size(tasten_woerter); ++i)
        if (name == tasten_woerter[i]) return Taste(i);
    return std::nullopt;
}

const char* taste_wort(Taste t) { return tasten_woerter[size_t(t)]; }

std::string dauer_text(uint64_t us) {
    std::string s = std::to_string(us / 1000);
    // 1500 us gives "1", then ".500", trimmed to "1.5"; the nonzero rest stops the trimming before
    // the point.
    if (unsigned rest = unsigned(us % 1000)) {
        char teil[8];
        std::snprintf(teil, sizeof teil, ".%03u", rest);
        s += teil;
        while (s.back() == '0') s.pop_back();
    }
    return s;
}

std::optional<uint64_t> dauer_lesen(std::string_view s) {
    const size_t punkt = s.find('.');
    const auto ganz = zahl_lesen(s.substr(0, punkt), 0, int64_t(skript_tag_ms));
    if (!ganz) return std::nullopt;
    uint64_t us = uint64_t(*ganz) * 1000;
    if (punkt == std::string_view::npos) return us;
    const std::string_view bruch = s.substr(punkt + 1);
    auto teil = bruch.size() <= 3 ? zahl_lesen(bruch, 0, 999) : std::nullopt;
    if (!teil) return std::nullopt;
    // Scales the fraction to microseconds: in "2.5" the 5 becomes 500, giving 2500.
    for (size_t i = bruch.size(); i < 3; ++i) *teil *= 10;
    us += uint64_t(*teil);
    // A full day passes the first check, so a fraction on top is caught here.
    return us <= skript_tag_ms * 1000 ? std::optional(us) : std::nullopt;
}

std::string zustand_zeile(uint64_t t, const std::string& felder) {
    const Spielkunde& k = spielkunde();
    std::string s = "{\"t\":" + std::to_string(t / 1000) + ",\"screen\":\"" + k.schirm_woerter[size_t(k.schirm())] + '"';
    if (!felder.empty()) s += ',' + felder;
    return s + '}';
}
