// Pages, rectangle copies and lines.
#include <cstring>
#include <set>
#include <utility>
#include <vector>

#include "graphics/bresnham.h"
#include "graphics/seiten.h"
#include "pc/dos.h"
#include "pc/uhr.h"
#include "pc/video.h"
#include "testmaschine.h"

using Seiten = Testmaschine;

// kitwahl sets the source address sadr and zielwahl the target zadr; a number that names no page
// must fall back to the screen, not leave the old address.
TEST_F(Seiten, JedeAndereNummerMeintDenSchirm) {
    for (int8_t n : {0, 6, -1, 100}) {
        kitwahl(n);
        zielwahl(n);
        EXPECT_EQ(sadr, kad0) << int(n);
        EXPECT_EQ(zadr, kad0) << int(n);
    }
    zielwahl(3);
    EXPECT_EQ(zadr, kad3);
    EXPECT_EQ(seite_von(kad3), kit3);
    EXPECT_EQ(seite_von(kad0), screenadr);
}

TEST_F(Seiten, LoeschenFuelltDieSeiteUndLaesstSieEingestellt) {
    // A neighbouring page in another colour shows whether the clearing stays within page 3.
    std::memset(kit2, 9, seite_bytes);
    vgacls(7, 3);
    EXPECT_EQ(zadr, kad3);
    for (int i = 0; i < seite_bytes; ++i) ASSERT_EQ(kit3[i], 7);
    EXPECT_EQ(kit2[0], 9);
}

TEST_F(Seiten, GanzseitenkopieLaesstDieQuelleUnberuehrt) {
    // The values run through all 256 colours, and a row starts 192 further on (320 * 7 mod 256)
    // than the one above, so a copy shifted by a row would differ.
    for (int i = 0; i < seite_bytes; ++i) kit1[i] = uint8_t(i * 7);
    scopyd(kad1, kad0);
    EXPECT_EQ(std::memcmp(screenadr, kit1, seite_bytes), 0);
    EXPECT_EQ(kit1[1234], uint8_t(1234 * 7));
}

TEST_F(Seiten, Rechteckkopien) {
    // The values run from 1 to 251 and are never 0, so a copied pixel can be told from a cleared
    // one. 251 does not divide 320, so neighbouring rows differ.
    for (int i = 0; i < seite_bytes; ++i) kit2[i] = uint8_t(i % 251 + 1);
    // A full-width row copies exactly that row.
    vgacls(0, 0);
    rc_copy(kad2, 0, 37, 320, 1, kad0, 0, 37);
    for (int i = 0; i < seite_bytes; ++i)
        ASSERT_EQ(screenadr[i], i / 320 == 37 ? kit2[i] : 0) << i;

    // A column of width 1.
    vgacls(0, 4);
    rc_copy(kad2, 5, 10, 1, 20, kad4, 100, 50);
    int gesetzt = 0;
    for (int i = 0; i < seite_bytes; ++i) gesetzt += kit4[i] != 0;
    EXPECT_EQ(gesetzt, 20);
    // The last of the 20 rows: source 10 + 19 = 29, target 50 + 19 = 69.
    EXPECT_EQ(kit4[69 * 320 + 100], kit2[29 * 320 + 5]);

    // Transparent: colour 0 keeps the target.
    std::memset(kit3, 0, seite_bytes);
    kit3[0] = 5;
    kit3[2] = 255;
    // 77 is neither in the source nor 0, so the middle pixel shows that the target was kept.
    std::memset(kit4, 77, seite_bytes);
    rcs_copy(kad3, 0, 0, 3, 1, kad4, 10, 10);
    EXPECT_EQ(kit4[10 * 320 + 10], 5);
    EXPECT_EQ(kit4[10 * 320 + 11], 77);
    EXPECT_EQ(kit4[10 * 320 + 12], 255);
}

TEST_F(Seiten, RechteckUeberSpalte319GehtInDerNaechstenZeileWeiter) {
    std::memset(kit1, 3, seite_bytes);
    vgacls(0, 4);
    // Five pixels fit in columns 315 to 319; the other five go to columns 0 to 4 of row 21. Unlike
    // text, rectangles are not cut at the right edge.
    rc_copy(kad1, 0, 0, 10, 1, kad4, 315, 20);
    EXPECT_EQ(kit4[20 * 320 + 319], 3);
    EXPECT_EQ(kit4[21 * 320 + 0], 3);
    EXPECT_EQ(kit4[21 * 320 + 4], 3);
    EXPECT_EQ(kit4[21 * 320 + 5], 0);
}

// Nothing reaches past a page: kit5 follows kit4 in memory on most builds,
// and AddressSanitizer reports any write outside the arrays.
TEST_F(Seiten, NichtsWirdAusserhalbEinerSeiteGeschrieben) {
    std::memset(kit1, 9, seite_bytes);
    std::memset(kit5, 1, seite_bytes);
    std::memset(kit3, 1, seite_bytes);
    std::memset(kit4, 0, seite_bytes);
    // The three copies leave the page at the bottom right of the target, at its top left, and at
    // the bottom right of the source.
    rc_copy(kad1, 0, 0, 60, 30, kad4, 300, 190);
    rcs_copy(kad1, 0, 0, 60, 30, kad4, -20, -10);
    rc_copy(kad1, 300, 190, 60, 30, kad4, 0, 0);
    linie(4, 0, 0, 400, 300, 2);
    linie(4, 310, 150, -50, 250, 2);
    for (int i = 0; i < seite_bytes; ++i) {
        ASSERT_EQ(kit5[i], 1);
        ASSERT_EQ(kit3[i], 1);
    }
    EXPECT_EQ(kit4[199 * 320 + 319], 9);
    EXPECT_EQ(kit4[190 * 320 + 300], 9);
    // This pixel comes from the second copy, source (25, 20). The third would need source row 200
    // for it, which is past the page, so it must leave the pixel alone.
    EXPECT_EQ(kit4[10 * 320 + 5], 9);
}

namespace {

// Gives the pixels as (column, row), without order, so the drawing direction shows only in which
// pixels are set.
std::set<std::pair<int, int>> gezeichnet(const uint8_t* p, uint8_t farbe) {
    std::set<std::pair<int, int>> s;
    for (int i = 0; i < seite_bytes; ++i)
        if (p[i] == farbe) s.insert({i % 320, i / 320});
    return s;
}

}  // namespace

TEST_F(Seiten, PunkteDerLinien) {
    struct Fall {
        int x1, y1, x2, y2;
        std::vector<std::pair<int, int>> pixel;
    };
    // After k steps along the longer side, the shorter one has moved k * short / long, rounded
    // down: for (5,2), k = 3 gives 6 / 5 = 1. Counting from the start point, a line drawn
    // backwards sets other pixels than the same line forwards.
    const Fall faelle[] = {
        {0, 0, 4, 1, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 1}}},
        {4, 1, 0, 0, {{4, 1}, {3, 1}, {2, 1}, {1, 1}, {0, 0}}},
        {0, 0, 5, 2, {{0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 1}, {5, 2}}},
        {0, 0, 1, 4, {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 4}}},
        {0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        {7, 9, 7, 9, {{7, 9}}},
    };
    for (const Fall& f : faelle) {
        vgacls(0, 5);
        FarPtr a = far_adresse(kit5, seite_bytes);
        // The colour is wider than a byte; its low byte 0xE9 is what reaches the page.
        linedraw(int16_t(f.x1), int16_t(f.y1), int16_t(f.x2), int16_t(f.y2), 0x1E9, a.off, a.seg);
        std::set<std::pair<int, int>> soll(f.pixel.begin(), f.pixel.end());
        EXPECT_EQ(gezeichnet(kit5, 0xE9), soll) << f.x1 << "," << f.y1 << " to " << f.x2 << "," << f.y2;
    }
}

TEST_F(Seiten, LangeLinienHabenBeideEnden) {
    vgacls(0, 4);
    linie(4, 242, 50, 3, 50, 255);
    EXPECT_EQ(gezeichnet(kit4, 255).size(), 240u);
    vgacls(0, 4);
    linie(4, 60, 194, 60, 4, 255);
    auto s = gezeichnet(kit4, 255);
    EXPECT_EQ(s.size(), 191u);
    EXPECT_TRUE(s.count({60, 4}) && s.count({60, 194}));
}

TEST_F(Seiten, VsyncWartetAufDenNaechstenBildtakt) {
    uint64_t t0 = uhr_us();
    // The first call starts somewhere inside a frame and may wait for less than a whole one. It
    // brings the clock onto a tick, so the second call can be measured as a full period.
    vsync();
    uint64_t t1 = uhr_us();
    vsync();
    uint64_t t2 = uhr_us();
    EXPECT_GT(t1, t0);
    EXPECT_NEAR(double(t2 - t1), 1e6 / retrace_hz, 2.0);
}
