// The menu's palette rotation and the farewell starfield.
#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "game/effekte.h"
#include "game/regeln.h"
#include "pc/dos.h"
#include "pc/ende.h"
#include "testmaschine.h"

using Effekte = Testmaschine;

namespace {

using Farbe = std::array<uint8_t, 3>;

std::vector<Farbe> farben(const uint8_t* tabelle) {
    std::vector<Farbe> f(256);
    std::memcpy(f.data(), tabelle, 768);
    return f;
}

// A mouse driver that counts the button reads and reports `knopf` from the
// read number `druck_ab` on.
int abfragen, druck_ab;
uint16_t knopf;
void zaehl_treiber(Regs& r) {
    if (r.ax != 3) return;
    // A starfield deaf to the button would never end.
    if (++abfragen > druck_ab + 100) throw ProgrammEnde{9};
    r.bx = abfragen >= druck_ab ? knopf : 0;
    r.cx = r.dx = 0;
}

// Runs the starfield for `bilder` frames, stopped by `k`, from a known seed;
// returns each star's first layer, drawn again from the same seed.
std::vector<uint8_t> sterne_laufen(int bilder, uint16_t k = 1) {
    abfragen = 0;
    druck_ab = bilder;
    knopf = k;
    setvect(0x33, getvect(0x33), zaehl_treiber);
    dos_srand(77);
    try {
        sterne();
    } catch (const ProgrammEnde&) {
        ADD_FAILURE() << "still running " << abfragen << " reads after the press";
    }

    dos_srand(77);
    std::vector<uint8_t> ebenen;
    for (int s = 0; s < 500; ++s) {
        int16_t y = zufallszahl(200);
        ebenen.push_back(uint8_t(zufallszahl(256)));
        if (bilder == 1) {
            EXPECT_EQ(star[s].y, y) << s;   // y is drawn before ebene
        }
    }
    return ebenen;
}

int tempo(uint8_t ebene) { return (ebene >> 5) + 1; }

}  // namespace

TEST_F(Effekte, PalRotDrehtDenBereichInBeideRichtungen) {
    const std::pair<int16_t, int16_t> faelle[] = {{128, 159}, {159, 128}, {5, 5}, {0, 255}, {255, 0}, {7, 8}, {8, 7}};
    for (auto [start, end] : faelle) {
        SCOPED_TRACE(testing::Message() << start << ".." << end);
        // Guard bytes on either side catch a write beyond the table.
        std::array<uint8_t, 768 + 6> puffer;
        puffer.fill(0xEE);
        uint8_t* tabelle = puffer.data() + 3;
        for (int i = 0; i < 256; ++i) {
            tabelle[3 * i] = uint8_t(i);
            tabelle[3 * i + 1] = uint8_t(i ^ 0x5A);
            tabelle[3 * i + 2] = uint8_t(255 - i);
        }
        std::vector<Farbe> soll = farben(tabelle);
        if (start <= end)
            std::rotate(soll.begin() + start, soll.begin() + start + 1, soll.begin() + end + 1);
        else
            std::rotate(soll.begin() + end, soll.begin() + start, soll.begin() + start + 1);

        pal_rot(start, end, tabelle);
        EXPECT_EQ(farben(tabelle), soll);
        for (int g : {0, 1, 2, 771, 772, 773}) EXPECT_EQ(puffer[g], 0xEE) << g;
    }
}

TEST_F(Effekte, PalRotDesMenusIstEinRingAus32) {
    uint8_t tabelle[768];
    for (int i = 0; i < 768; ++i) tabelle[i] = uint8_t(i * 7);
    std::vector<Farbe> vorher = farben(tabelle);
    pal_rot(128, 159, tabelle);
    EXPECT_EQ(farben(tabelle)[128], vorher[129]) << "colours run towards lower numbers";
    EXPECT_EQ(farben(tabelle)[159], vorher[128]);
    for (int k = 1; k < 32; ++k) pal_rot(128, 159, tabelle);
    EXPECT_EQ(farben(tabelle), vorher);
}

TEST_F(Effekte, PutPix1BeruehrtNurFarbenBis140) {
    for (auto [alt, neu] : {std::pair{0, 9}, {140, 9}, {141, 141}, {200, 200}, {255, 255}}) {
        std::memset(screenadr, 77, seite_bytes);
        screenadr[20 * 320 + 10] = uint8_t(alt);
        putpix1(10, 20, 9);
        EXPECT_EQ(screenadr[20 * 320 + 10], neu) << alt;
        EXPECT_EQ(std::count(screenadr, screenadr + seite_bytes, 77), seite_bytes - 1);
    }
}

// All stars set out from the right edge, each moving 1..8 pixels a frame by
// its layer and drawn in colour layer / 16, until a button stops them; the
// button is read once more before the starfield ends.
TEST_F(Effekte, SterneVerlassenDenRechtenRandBisZumKnopf) {
    for (auto [bilder, k] : {std::pair{1, 1}, {5, 2}, {3, 4}}) {
        SCOPED_TRACE(testing::Message() << bilder << " frames, button " << k);
        std::memset(screenadr, 0, seite_bytes);
        std::vector<uint8_t> ebenen = sterne_laufen(bilder, uint16_t(k));
        EXPECT_EQ(abfragen, bilder + 1);

        std::array<int, 9> je_tempo{};
        for (int s = 0; s < 500; ++s) {
            const STARS& st = star[s];
            EXPECT_EQ(st.ebene, ebenen[s]) << s;
            EXPECT_EQ(st.x, 319 - bilder * tempo(st.ebene)) << s;
            ++je_tempo[size_t(tempo(st.ebene))];
            // Where no other star stands or stood a frame ago its colour shows.
            bool allein = std::none_of(star, star + 500, [&](const STARS& o) {
                return &o != &st && o.y == st.y && (o.x == st.x || o.x + tempo(o.ebene) == st.x);
            });
            if (allein) {
                EXPECT_EQ(screenadr[st.y * 320 + st.x], st.ebene >> 4) << s;
            }
        }
        for (int t = 1; t <= 8; ++t) EXPECT_GT(je_tempo[size_t(t)], 0) << "speed " << t;
    }
}

// A star comes back at the right edge only once it has passed column 0.
TEST_F(Effekte, SterneBeginnenHinterDemLinkenRandNeu) {
    struct Fall {
        int bilder, tempo, x;
    };
    for (Fall f : {Fall{39, 8, 7}, Fall{40, 8, 319}, Fall{319, 1, 0}}) {
        SCOPED_TRACE(testing::Message() << f.bilder << " frames");
        std::vector<uint8_t> ebenen = sterne_laufen(f.bilder);
        int gesehen = 0;
        for (int s = 0; s < 500; ++s)
            if (tempo(ebenen[s]) == f.tempo) {
                EXPECT_EQ(star[s].x, f.x) << s;
                ++gesehen;
            }
        EXPECT_GT(gesehen, 0);
        for (const STARS& st : star) {
            EXPECT_GE(st.x, 0);
            EXPECT_LE(st.x, 319);
            EXPECT_GE(st.y, 0);
            EXPECT_LE(st.y, 199);
        }
    }
}

// Stars pass behind the picture's colours above 140 and wipe the others.
TEST_F(Effekte, SterneZiehenHinterHellenFarbenVorbei) {
    for (int i = 0; i < seite_bytes; ++i) screenadr[i] = uint8_t((i / 320 + i % 320) % 2 ? 141 : 140);
    std::vector<uint8_t> vorher(screenadr, screenadr + seite_bytes);
    sterne_laufen(60);
    int geloescht = 0;
    for (int i = 0; i < seite_bytes; ++i) {
        if (vorher[i] == 141) {
            ASSERT_EQ(screenadr[i], 141) << i % 320 << "," << i / 320;
        } else if (screenadr[i] != 140) {
            ASSERT_LE(screenadr[i], 15) << i % 320 << "," << i / 320;
            geloescht += screenadr[i] == 0;
        }
    }
    EXPECT_GT(geloescht, 1000) << "the stars' tracks are cleared";
}
