// The bitmap font and text output.
#include <cstring>

#include "graphics/seiten.h"
#include "media/font.h"
#include "testmaschine.h"

namespace {

// Every glyph a full 5 x 8 block, except '1' whose only pixel is column 0 of row 0.
class Schrift : public Testmaschine {
protected:
    // 0x1F sets bits 0 to 4, the five columns of a glyph row, with bit 0 on the left. Colour 50 is
    // drawn by none of the tests, so a pixel still holding it was not touched.
    void SetUp() override {
        Testmaschine::SetUp();
        std::memset(zsatz, 0x1F, sizeof zsatz);
        std::memset(&zsatz[uint8_t('1')], 0, 8);
        std::memset(&zsatz[uint8_t('1')].fnt[0], 1, 1);
        std::memset(kit4, 50, seite_bytes);
    }
    // Leftmost and rightmost column of row y that hold colour c.
    std::pair<int, int> spannweite(int y, uint8_t c) {
        // Both stay -1 when the colour does not occur in the row.
        int l = -1, r = -1;
        for (int x = 0; x < 320; ++x)
            if (kit4[y * 320 + x] == c) {
                if (l < 0) l = x;
                r = x;
            }
        return {l, r};
    }
};

}  // namespace

TEST(Fontdatei, BitsUndFehlendeDatei) {
    // 256 glyphs of 8 bytes, one byte a row; row 2 of 'A' is byte 8 * 65 + 2 = 522.
    std::string inhalt(2048, '\0');
    inhalt[8 * 'A' + 2] = char(0b10001);
    fontload(temp_datei("F.FNT", inhalt).c_str());
    EXPECT_EQ(fntbit('A', 2, 0), 1);
    EXPECT_EQ(fntbit('A', 2, 1), 0);
    EXPECT_EQ(fntbit('A', 2, 4), 1);
    EXPECT_EQ(fntbit('A', 3, 0), 0);
    fontload("GIBTESNICHT.FNT");
    EXPECT_EQ(fntbit('A', 2, 4), 1) << "a missing file keeps the font";
    // A short file fills only its glyphs.
    std::memset(zsatz, 0xFF, sizeof zsatz);
    // 16 bytes cover glyphs 0 and 1, so glyph 2 keeps its set bits.
    fontload(temp_datei("G.FNT", std::string(16, '\0')).c_str());
    EXPECT_EQ(fntbit(1, 7, 4), 0);
    EXPECT_EQ(fntbit(2, 0, 0), 1);
}

TEST_F(Schrift, PlatzDesTextes) {
    static const std::string lang(60, 'X');
    struct Fall {
        const char* text;
        int16_t px;
        int links, rechts;
    };
    // Centring counts 6 for every character, the space too: 8 * 6 = 48 gives 136. Drawing moves on
    // 3 for the space, so the '1' starts at 136 + 36 + 3 = 175, and its single pixel in row 0 is
    // the right end.
    const Fall faelle[] = {
        {"FEHLER 1", -1, 136, 136 + 7 * 6 - 3 - 1 + 1},   // centred: (320 - 48) / 2
        {"AB", 10, 10, 10 + 6 + 4},
        {"A B", 20, 20, 20 + 9 + 4},                     // a space advances 3
        {lang.c_str(), -1, 0, 59 * 6 + 4},  // clipped at the edge
    };
    for (const Fall& f : faelle) {
        std::memset(kit4, 50, seite_bytes);
        fprint(4, f.text, f.px, 30, 7, -1);
        auto [l, r] = spannweite(30, 7);
        EXPECT_EQ(l, f.links) << f.text;
        EXPECT_EQ(r, std::min(f.rechts, 319)) << f.text;
    }
    // fprint leaves its page selected as the target.
    EXPECT_EQ(zadr, kad4);
}

TEST_F(Schrift, LeererTextZeichnetNichts) {
    fprint(4, "", 10, 10, 7, 0);
    for (int i = 0; i < seite_bytes; ++i) ASSERT_EQ(kit4[i], 50);
}

TEST_F(Schrift, DeckenderHintergrundLaesstDieLueckenspaltenAus) {
    fprint(4, "11", 100, 20, 7, 0);
    // A character takes 6 columns: 100 to 104 belong to the first glyph and get the background,
    // 105 is the gap, 106 starts the second.
    EXPECT_EQ(kit4[20 * 320 + 100], 7);
    EXPECT_EQ(kit4[20 * 320 + 101], 0);
    EXPECT_EQ(kit4[27 * 320 + 104], 0);
    EXPECT_EQ(kit4[20 * 320 + 105], 50) << "gap column";
    EXPECT_EQ(kit4[20 * 320 + 106], 7);
    fprint(4, "1", 200, 20, 7, -1);
    EXPECT_EQ(kit4[20 * 320 + 201], 50) << "transparent background";
}

TEST_F(Schrift, ZahlenEndenAmRechtenRand) {
    struct Fall {
        int32_t zahl;
        int16_t px;
        int links, rechts;
    };
    // The start is px less 6 per character: -12 has three, so 307 - 18 = 289, and the last glyph
    // ends at px - 2. 234567 would start at 20 - 36 = -16 and is moved to 0.
    const Fall faelle[] = {
        {0, 307, 301, 305},
        {-12, 307, 289, 305},
        {-10000, 307, 271, 305},
        {234567, 20, 0, 34},  // wider than px: starts at 0 and runs past
    };
    for (const Fall& f : faelle) {
        std::memset(kit4, 50, seite_bytes);
        fprintz(4, f.zahl, f.px, 106, 0, -1);
        // Row 107 is the second glyph row, where '1' is blank, so the numbers chosen neither begin
        // nor end with a 1.
        auto [l, r] = spannweite(107, 0);
        EXPECT_EQ(l, f.links) << f.zahl;
        EXPECT_EQ(r, f.rechts) << f.zahl;
    }
}

TEST_F(Schrift, TextVerlaesstNieDieSeite) {
    std::memset(kit5, 1, seite_bytes);
    // From y = 196 four glyph rows fit on the page, and from y = -4 the lower four do. The number
    // is also wider than its px of 5 allows.
    fprint(4, "XXXXXXXXXX", 300, 196, 7, 0);
    fprintz(4, -123456789, 5, -4, 7, 0);
    for (int i = 0; i < seite_bytes; ++i) ASSERT_EQ(kit5[i], 1);
    EXPECT_EQ(kit4[199 * 320 + 300], 7);
    // Past column 319 nothing wraps into the start of the next rows.
    fprint(4, "XXXXXXXXXX", 300, 100, 7, 0);
    EXPECT_EQ(kit4[100 * 320 + 319], 7);
    // Row 108 is included because a pixel wrapping from the last glyph row, 107, would land there.
    for (int y = 100; y <= 108; ++y)
        for (int x = 0; x < 40; ++x) ASSERT_EQ(kit4[y * 320 + x], 50) << x << "," << y;
}
