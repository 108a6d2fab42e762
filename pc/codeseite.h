#pragma once
// The PC's character set, code page 437: the font's glyphs and the text
// screen's characters stand at its places. Every word is written in UTF-8
// and turned into it here; the program's own words at compile time
// ("FÜR"_cp437), so that a character the code page lacks stops the build.
#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace codeseite {

// The characters of bytes 128..255; below them the code page is ASCII.
inline constexpr char32_t oben[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // Ç ü é â ä à å ç
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // ê ë è ï î ì Ä Å
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // É æ Æ ô ö ò û ù
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  // ÿ Ö Ü ¢ £ ¥ ₧ ƒ
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // á í ó ú ñ Ñ ª º
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // ¿ ⌐ ¬ ½ ¼ ¡ « »
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // the block and box
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // drawing characters
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // α ß Γ π Σ σ µ τ
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  // Φ Θ Ω δ ∞ φ ε ∩
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // ≡ ± ≥ ≤ ⌠ ⌡ ÷ ≈
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  // ° ∙ · √ ⁿ ² ■ nbsp
};

// The next character of UTF-8 text at i, i moved past it.
constexpr char32_t naechstes(std::string_view t, size_t& i) {
    const auto b = [&](size_t k) { return k < t.size() ? (unsigned char)t[k] : 0u; };
    const unsigned c = b(i);
    int folge = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : -1;
    if (folge < 0 || c == 0xC0 || c == 0xC1) throw std::invalid_argument("not UTF-8");
    char32_t z = folge == 0 ? c : c & (folge == 1 ? 0x1Fu : 0x0Fu);
    for (int k = 1; k <= folge; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) throw std::invalid_argument("not UTF-8");
        z = z << 6 | (b(i + k) & 0x3F);
    }
    i += size_t(folge) + 1;
    return z;
}

// Feeds the code page's bytes of UTF-8 text to aus, one by one.
template <class Aus>
constexpr void umwandeln(std::string_view utf8, Aus aus) {
    for (size_t i = 0; i < utf8.size();) {
        const char32_t z = naechstes(utf8, i);
        int byte = z < 0x80 ? int(z) : -1;
        for (int k = 0; k < 128 && byte < 0; ++k)
            if (oben[k] == z) byte = 128 + k;
        if (byte < 0) throw std::invalid_argument("a character code page 437 lacks");
        aus(char(byte));
    }
}

template <size_t n>
struct Utf8 {
    char t[n]{};
    constexpr Utf8(const char (&s)[n]) {
        for (size_t k = 0; k < n; ++k) t[k] = s[k];
    }
};

template <Utf8 u>
inline constexpr auto text = [] {
    std::array<char, sizeof u.t> a{};  // never longer than the UTF-8, and NUL-padded
    size_t n = 0;
    umwandeln(std::string_view(u.t, sizeof u.t - 1), [&](char c) { a[n++] = c; });
    return a;
}();

}  // namespace codeseite

// UTF-8 text in the code page; throws std::invalid_argument for text that
// is not UTF-8 or holds a character the code page lacks.
inline std::string cp437(std::string_view utf8) {
    std::string s;
    codeseite::umwandeln(utf8, [&](char c) { s += c; });
    return s;
}

// Text of the code page in UTF-8, for a terminal.
inline std::string cp437_utf8(std::string_view cp) {
    std::string s;
    for (char c : cp) {
        const unsigned b = (unsigned char)c;
        const char32_t z = b < 0x80 ? char32_t(b) : codeseite::oben[b - 128];
        if (z < 0x80) {
            s += char(z);
        } else if (z < 0x800) {
            s += char(0xC0 | z >> 6);
            s += char(0x80 | (z & 0x3F));
        } else {
            s += char(0xE0 | z >> 12);
            s += char(0x80 | (z >> 6 & 0x3F));
            s += char(0x80 | (z & 0x3F));
        }
    }
    return s;
}

// A word of the program, converted when it is compiled: "KLICK"_cp437.
template <codeseite::Utf8 u>
constexpr const char* operator""_cp437() {
    return codeseite::text<u>.data();
}
