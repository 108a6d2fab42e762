// The scaler against the picture it must give: each window pixel in the
// picture's area is the average of the source pixels it covers, weighted
// by how much of each it covers; the bars around it are black.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "common/skalierer.h"
#include "pc/video.h"

namespace {

struct Quelle {
    int b, h;
    std::vector<uint8_t> punkte;
    std::vector<uint32_t> palette;
};

// Random indices over colours far apart, so that any wrong weight shows.
Quelle zufallsbild(int b, int h) {
    Quelle q{b, h, std::vector<uint8_t>(size_t(b * h)), std::vector<uint32_t>(256)};
    uint32_t z = 99;
    auto weiter = [&] {
        z = z * 1103515245u + 12345u;
        return z >> 8;
    };
    for (uint32_t& f : q.palette) f = 0xFF000000u | (weiter() & 0xFFFFFFu);
    for (uint8_t& p : q.punkte) p = uint8_t(weiter());
    return q;
}

// The window as the CPU path draws it: black, the picture scaled into its area.
std::vector<uint32_t> fenster(const Quelle& q, int b, int h, bool quadrat) {
    std::vector<uint32_t> pixel(size_t(b * h), 0xFF000000u);
    Flaeche f = bildflaeche(b, h, quadrat);
    Skalierung s = skalierung_planen(q.b, q.h, f.b, f.h);
    skalieren(s, q.punkte.data(), q.palette.data(), 0, f.h, pixel.data() + f.y * b + f.x, b);
    return pixel;
}

// How much of source pixel k the output pixel i of n covers, out of q.
double deckung(int i, int n, int k, int q) {
    double von = double(i) * q / n, bis = double(i + 1) * q / n;
    return std::max(0.0, std::min(bis, k + 1.0) - std::max(von, double(k)));
}

// The area average at picture pixel (x, y) of a picture b x h, channel c.
double erwartet(const Quelle& q, int x, int y, int b, int h, int c) {
    double summe = 0, gewicht = 0;
    for (int j = int(double(y) * q.h / h); j < q.h && j <= int(double(y + 1) * q.h / h); ++j)
        for (int i = int(double(x) * q.b / b); i < q.b && i <= int(double(x + 1) * q.b / b); ++i) {
            double g = deckung(x, b, i, q.b) * deckung(y, h, j, q.h);
            summe += g * (q.palette[q.punkte[size_t(j * q.b + i)]] >> (8 * c) & 0xFF);
            gewicht += g;
        }
    return summe / gewicht;
}

TEST(Skalierer, JederPunktIstDasFlaechenmittelUndDieBalkenSindSchwarz) {
    struct Fall {
        int b, h;
        bool quadrat;
        Flaeche bild;  // where the picture must lie
    };
    const Fall faelle[] = {
        {960, 720, false, {0, 0, 960, 720}},    // the default: columns 3x, rows 3.6x
        {1001, 611, false, {93, 0, 814, 611}},  // odd, bars left and right
        {640, 820, false, {0, 170, 640, 480}},  // bars above and below
        {1200, 600, true, {120, 0, 960, 600}},  // square pixels: 16:10
        {320, 240, false, {0, 0, 320, 240}},    // the smallest window
        {250, 180, false, {5, 0, 240, 180}},    // smaller than the picture
    };
    Quelle q = zufallsbild(vga_breite, vga_hoehe);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.b << " x " << f.h << (f.quadrat ? " square" : ""));
        Flaeche r = bildflaeche(f.b, f.h, f.quadrat);
        ASSERT_EQ(std::vector<int>({r.x, r.y, r.b, r.h}), std::vector<int>({f.bild.x, f.bild.y, f.bild.b, f.bild.h}));
        std::vector<uint32_t> pixel = fenster(q, f.b, f.h, f.quadrat);
        int falsch = 0;
        for (int y = 0; y < f.h && falsch < 5; ++y)
            for (int x = 0; x < f.b && falsch < 5; ++x) {
                uint32_t p = pixel[size_t(y * f.b + x)];
                bool drinnen = x >= r.x && x < r.x + r.b && y >= r.y && y < r.y + r.h;
                for (int c = 0; c < 3; ++c) {
                    double soll = drinnen ? erwartet(q, x - r.x, y - r.y, r.b, r.h, c) : 0;
                    if (std::abs(double(p >> (8 * c) & 0xFF) - soll) > 1.5) {
                        ADD_FAILURE() << "pixel " << x << "," << y << " channel " << c << ": "
                                      << (p >> (8 * c) & 0xFF) << ", not " << soll;
                        ++falsch;
                        break;
                    }
                }
            }
    }
}

// At whole multiples nothing is blended: each source pixel is a block.
TEST(Skalierer, GanzeVielfacheSindScharf) {
    Quelle q = zufallsbild(vga_breite, vga_hoehe);
    std::vector<uint32_t> pixel = fenster(q, 960, 600, true);
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 960; ++x)
            ASSERT_EQ(pixel[size_t(y * 960 + x)], q.palette[q.punkte[size_t(y / 3 * 320 + x / 3)]]) << x << "," << y;
}

// A band drawn alone gives the same rows as the whole picture, also
// starting on a blended row, and leaves the rows around it alone.
TEST(Skalierer, EinStreifenAlleinGleichtDemGanzenBild) {
    Quelle q = zufallsbild(vga_breite, vga_hoehe);
    Skalierung s = skalierung_planen(vga_breite, vga_hoehe, 960, 720);
    std::vector<uint32_t> ganz(960 * 720), band(960 * 720, 7);
    skalieren(s, q.punkte.data(), q.palette.data(), 0, 720, ganz.data(), 960);
    skalieren(s, q.punkte.data(), q.palette.data(), 3, 11, band.data(), 960);
    for (int y = 0; y < 720; ++y)
        for (int x = 0; x < 960; x += 97)
            ASSERT_EQ(band[size_t(y * 960 + x)], y >= 3 && y < 11 ? ganz[size_t(y * 960 + x)] : 7u) << x << "," << y;
}

// The window rows each source row reaches: every row that shows it,
// blended ones included, and bands that meet are one.
TEST(Skalierer, StreifenGeaenderterZeilen) {
    Achse a = achse_planen(200, 720);  // 3.6 rows a source row
    std::vector<uint8_t> geaendert(200, 0);
    std::vector<Streifen> s;
    streifen_finden(a, geaendert, s);
    EXPECT_TRUE(s.empty());
    geaendert[0] = geaendert[1] = geaendert[5] = geaendert[199] = 1;
    streifen_finden(a, geaendert, s);
    // Row 1 covers [3.6, 7.2): rows 3..7; row 5 [18, 21.6): rows 18..21.
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0].von, 0);
    EXPECT_EQ(s[0].bis, 8);
    EXPECT_EQ(s[1].von, 18);
    EXPECT_EQ(s[1].bis, 22);
    EXPECT_EQ(s[2].von, 716);
    EXPECT_EQ(s[2].bis, 720);
    // At 3x neighbouring rows only meet: still one band.
    streifen_finden(achse_planen(200, 600), geaendert, s);
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0].von, 0);
    EXPECT_EQ(s[0].bis, 6);
}

}  // namespace
