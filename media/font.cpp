// The 5 x 8 bitmap font and text drawn with it into any page.
#include "media/font.h"

#include <cstdio>
#include <cstring>

#include "graphics/seiten.h"
#include "pc/dateien.h"

// One glyph of eight row bytes for each character code, so any byte is a valid index. Blank until
// fontload has run.
ZSA zsatz[256];
uint8_t fntx = 5, fnty = 8;

void fontload(const char* help_s) {
    FILE* f = dos_oeffnen(help_s);
    if (!f) return;
    // A short file replaces only the glyphs it holds; the later ones stay as they were.
    std::fread(zsatz, 1, sizeof zsatz, f);
    std::fclose(f);
}

uint8_t fntbit(uint8_t i, uint8_t ii, uint8_t iii) {
    uint8_t zeile;
    // The row's eight bit-fields are copied out as one byte so that a pixel can be picked by
    // shifting. Bit 0 is the leftmost pixel: a row of 0x05 sets columns 0 and 2.
    std::memcpy(&zeile, &zsatz[i].fnt[ii & 7], 1);
    return (zeile >> (iii & 7)) & 1;
}

// Pixels outside the page are left out.
static void zeichen(uint8_t* ziel, uint8_t g, int x, int y, int16_t tcolor, int16_t opaque) {
    for (int r = 0; r < fnty; ++r) {
        for (int k = 0; k < fntx; ++k) {
            int px = x + k, py = y + r;
            if (px < 0 || px >= seite_breite || py < 0 || py >= seite_hoehe) continue;
            uint8_t& p = ziel[py * seite_breite + px];
            if (fntbit(g, uint8_t(r), uint8_t(k)))
                p = uint8_t(tcolor);
            else if (opaque >= 0)
                p = uint8_t(opaque);
        }
    }
}

static void schreiben(const char* text, int stift, int16_t py, int16_t tcolor, int16_t opaque,
                      uint8_t maske) {
    uint8_t* ziel = seite_von(zadr);
    for (const char* p = text; *p; ++p) {
        uint8_t b = uint8_t(*p) & maske;
        // A blank moves the pen 3 pixels and paints nothing, not even the opaque background.
        if (b == ' ') {
            stift += 3;
            continue;
        }
        zeichen(ziel, b, stift, py, tcolor, opaque);
        stift += fntx + 1;
    }
}

void fprint(int8_t wohin, const char* help_s, int16_t px, int16_t py, int16_t tcolor,
            int16_t opaque) {
    zielwahl(wohin);
    int len = int(std::strlen(help_s));
    // Each character counts as fntx + 1 pixels: on a page 320 wide, ten of them start at (320 -
    // 60) / 2 = 130.
    int mitte = (seite_breite - len * (fntx + 1)) / 2;
    if (mitte < 0) mitte = 0;
    schreiben(help_s, px < 0 ? mitte : px, py, tcolor, opaque, 0xFF);
}

void fprintz(int8_t wohin, int32_t zahl, int16_t px, int16_t py, int16_t tcolor,
             int16_t opaque) {
    char text[81];
    std::snprintf(text, sizeof text, "%ld", long(zahl));
    zielwahl(wohin);
    // px is the right edge here: "-42" at px 100 starts at 100 - 3 * 6 = 82.
    int stift = px - int(std::strlen(text)) * (fntx + 1);
    if (stift < 0) stift = 0;
    schreiben(text, stift, py, tcolor, opaque, 0x7F);
}
