#pragma once
// Lettering for the pictures: the game's own 5 x 8 font at 1x or stretched,
// a narrow 4-pixel face for words too long for their place, and smooth
// large letters grown from the font for logos and titles.
#include <string>
#include <vector>

#include "pc/codeseite.h"
#include "tools/bild.h"

// Pictures set their text as the game lays it out (glyphs advance 6,
// spaces 3), but a punctuation mark after a letter stands against it as in
// print, not a word gap away: the columns glyph i of t moves left.
int anlehnen(const std::string& t, size_t i);

// Width in pixels of a code page 437 text as pictures set it, without the
// gap after the last glyph.
int text_breite(const std::string& t, int sx = 1);
// Draws t from the font at (x, y), each glyph pixel as sx x sy pixels.
void text(Bild& b, const std::string& t, int x, int y, uint8_t f, int sx = 1, int sy = 1);
// Centred on mitte.
void text_mitte(Bild& b, const std::string& t, int mitte, int y, uint8_t f, int sx = 1,
                int sy = 1);
// Text with a one-pixel shadow to the lower right.
void text_schatten(Bild& b, const std::string& t, int x, int y, uint8_t f, uint8_t schatten);

// The narrow face: capitals mostly 4 wide and the digits 4 wide, one
// column between glyphs.
int schmal_breite(const std::string& t);
void schmal(Bild& b, const std::string& t, int x, int y, uint8_t f);

// A one-bit shape, for large lettering.
struct Maske {
    int breit = 0, hoch = 0;
    std::vector<uint8_t> m;
    bool an(int x, int y) const {
        return x >= 0 && y >= 0 && x < breit && y < hoch && m[y * breit + x];
    }
};

// The text as a shape, grown by 2, 4 or 8 with the Scale2x rule (diagonals
// come out smooth, not stepped); abstand is the extra space between glyphs.
Maske gross(const std::string& t, int faktor, int abstand = 0);
// The shape grown by d pixels on every side (the shape keeps its place at d, d).
Maske dicker(const Maske& m, int d);

// Paints the set pixels of m at (x, y) with farbe(mx, my), mx, my inside m.
template <class Farbe>
void maske_malen(Bild& b, const Maske& m, int x, int y, Farbe farbe) {
    for (int my = 0; my < m.hoch; ++my)
        for (int mx = 0; mx < m.breit; ++mx)
            if (m.m[my * m.breit + mx]) punkt(b, x + mx, y + my, farbe(mx, my));
}

// Large letters in the house style: a dark outline of width rand, a drop
// shadow, a face painted by farbe(mx, my), and a bright top-left edge
// (none when kantenfarbe is 0).
struct Schriftzug {
    Maske form;
    int rand = 2;
    int schatten = 3;
};
template <class Farbe>
void schriftzug(Bild& b, const Schriftzug& s, int x, int y, uint8_t randfarbe,
                uint8_t schattenfarbe, uint8_t kantenfarbe, Farbe farbe) {
    const Maske umr = dicker(s.form, s.rand);
    maske_malen(b, umr, x - s.rand + s.schatten, y - s.rand + s.schatten,
                [&](int, int) { return schattenfarbe; });
    maske_malen(b, umr, x - s.rand, y - s.rand, [&](int, int) { return randfarbe; });
    maske_malen(b, s.form, x, y, [&](int mx, int my) {
        const bool kante = !s.form.an(mx - 1, my) || !s.form.an(mx, my - 1);
        return kante && kantenfarbe ? kantenfarbe : farbe(mx, my);
    });
}
