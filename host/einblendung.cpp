/*
 * Lays a notice over the bottom of a palette picture and leaves the picture itself as it was.
 * einblenden copies the pixels into a static buffer, picks two colours the palette already has,
 * cuts the notice into lines and lets text_malen write them into the copy. The result points to
 * the caller's palette, which must live as long as the result is used.
 */
#include "host/einblendung.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "common/glyphen.h"
#include "pc/codeseite.h"

namespace {

constexpr int zeichen_b = 6, zeile_h = 10, abstand = 3;

int helligkeit(uint32_t f) { return int(f >> 16 & 0xFF) * 3 + int(f >> 8 & 0xFF) * 6 + int(f & 0xFF); }

// Characters of UTF-8 text: its bytes but those that continue one.
int zeichenzahl(const std::string& t) {
    return int(std::count_if(t.begin(), t.end(), [](char c) { return (uint8_t(c) & 0xC0) != 0x80; }));
}

// The notice in lines that fit the picture's width, at most three (cut
// between words; a word of several bytes counted as its bytes).
std::vector<std::string> zeilen(const std::string& text, int b) {
    const size_t breit = size_t(std::max(1, (b - 2 * abstand) / zeichen_b));
    std::vector<std::string> aus;
    std::string rest = text;
    while (!rest.empty() && aus.size() < 3) {
        // The space may stand at index breit itself, so a line can fill the width: 320 pixels give
        // (320 - 6) / 6 = 52 characters.
        size_t n = rest.size() <= breit ? rest.size() : rest.rfind(' ', breit);
        // Without a space to cut at, or with only a leading one, the cut falls at the width, so
        // that each round takes something off rest.
        if (n == std::string::npos || n == 0) n = std::min(rest.size(), breit);
        aus.push_back(rest.substr(0, n));
        rest = rest.substr(std::min(rest.size(), n + (n < rest.size() && rest[n] == ' ')));
    }
    return aus;
}

}  // namespace

void text_malen(uint8_t* punkte, int b, int h, int x0, int y0, const std::string& text, uint8_t farbe) {
    std::string zeichen;
    try {
        zeichen = cp437(text);
    } catch (const std::exception&) {
        // Text that cp437 refuses is drawn byte by byte rather than not at all.
        zeichen = text;
    }
    for (size_t i = 0; i < zeichen.size(); ++i)
        for (int r = 0; r < 8; ++r)
            for (int s = 0; s < 5; ++s)
                if (glyphen[uint8_t(zeichen[i])][r] >> s & 1) {
                    const int x = x0 + int(i) * zeichen_b + s, y = y0 + r;
                    if (x >= 0 && x < b && y >= 0 && y < h) punkte[size_t(y) * size_t(b) + size_t(x)] = farbe;
                }
}

Schirmbild einblenden(const Schirmbild& bild, const std::string& hinweis) {
    if (hinweis.empty() || !bild.punkte) return bild;
    static std::vector<uint8_t> punkte;
    punkte.assign(bild.punkte, bild.punkte + size_t(bild.b) * size_t(bild.h));
    uint8_t dunkel = 0, hell = 0;
    for (int i = 1; i < 256; ++i) {
        if (helligkeit(bild.farben[i]) < helligkeit(bild.farben[dunkel])) dunkel = uint8_t(i);
        if (helligkeit(bild.farben[i]) > helligkeit(bild.farben[hell])) hell = uint8_t(i);
    }
    const auto teile = zeilen(hinweis, bild.b);
    // One line makes a box of 10 + 6 = 16 rows: in a picture 200 high its bright edge is row 184
    // and the letters start at row 188.
    const int oberkante = bild.h - (int(teile.size()) * zeile_h + 2 * abstand);
    for (int y = std::max(0, oberkante); y < bild.h; ++y)
        std::memset(&punkte[size_t(y) * size_t(bild.b)], y == oberkante ? hell : dunkel, size_t(bild.b));
    for (size_t z = 0; z < teile.size(); ++z)
        text_malen(punkte.data(), bild.b, bild.h, (bild.b - zeichenzahl(teile[z]) * zeichen_b) / 2,
                   oberkante + abstand + 1 + int(z) * zeile_h, teile[z], hell);
    return {punkte.data(), bild.b, bild.h, bild.farben};
}
