// Palette, fades, wipes and the dissolve.
#include <cstring>
#include <string>
#include <vector>

#include "graphics/palette.h"
#include "graphics/rnd_copy.h"
#include "graphics/seiten.h"
#include "pc/dos.h"
#include "pc/uhr.h"
#include "pc/video.h"
#include "testmaschine.h"

using Palette = Testmaschine;

// The DAC keeps 6 bits of each level: bytes above 63 lose their upper bits.
TEST_F(Palette, FarbsetLaedtDenGanzenDac) {
    for (int faktor : {1, 7}) {
        // The values wrap at 256, so both patterns contain bytes above 63.
        for (int i = 0; i < 768; ++i) farb[i] = uint8_t(i * faktor);
        farbset();
        for (int i = 0; i < 768; ++i) ASSERT_EQ(vga_dac[i], farb[i] & 63) << faktor << ": " << i;
    }
}

TEST_F(Palette, BlendeBrauchtEinenSchrittJeStufeDerHellsten) {
    struct Fall {
        uint8_t hellste;
        uint32_t schritte;
    };
    for (Fall f : {Fall{63, 63}, Fall{1, 1}, Fall{0, 0}, Fall{20, 20}}) {
        std::memset(farb, 0, 768);
        farb[5] = f.hellste;
        // A darker level beside the brightest must not add steps: with 63 and 31 the fade still
        // takes 63.
        farb[700] = f.hellste / 2;
        std::vector<uint8_t> vorher(farb, farb + 768);
        uint32_t ladungen = dac_ladungen();
        uint64_t t0 = uhr_us();
        fadeout(0);
        EXPECT_EQ(dac_ladungen() - ladungen, f.schritte) << int(f.hellste);
        // One refresh per step, none at all for a black palette.
        EXPECT_NEAR(double(uhr_us() - t0), f.schritte * 1e6 / retrace_hz, 1e6 / retrace_hz) << int(f.hellste);
        // The fade changes the DAC only. farb keeps its colours for a later fade in, and the black
        // palette nofarb stays black.
        EXPECT_EQ(std::vector<uint8_t>(farb, farb + 768), vorher);
        for (int i = 0; i < 768; ++i) ASSERT_EQ(nofarb[i], 0);
    }
}

namespace {
std::vector<std::vector<uint8_t>> dac_folge;
void dac_spion(Regs& r) {
    // The real handler runs first, so the copy taken afterwards shows the DAC as this step left
    // it.
    bios_video(r);
    dac_folge.emplace_back(vga_dac, vga_dac + 768);
}
}  // namespace

TEST_F(Palette, BlendeIstLinearInDacStufen) {
    std::memset(farb, 0, 768);
    farb[0] = 63, farb[1] = 20, farb[3] = 10, farb[4] = 10;
    dac_folge.clear();
    // Hooked only after the log is cleared, so that entry n is the DAC after step n + 1 of the
    // fade.
    setvect(0x10, getvect(0x10), dac_spion);
    fadeout(5);
    ASSERT_EQ(dac_folge.size(), 63u);
    // A colour (63, 20, 0) is (43, 0, 0) after 20 steps; equal levels end together.
    EXPECT_EQ(dac_folge[19][0], 43);
    EXPECT_EQ(dac_folge[19][1], 0);
    // Level 10 loses one a step: entry 8, after nine steps, holds 1 and entry 9 holds 0.
    EXPECT_EQ(dac_folge[8][3], 1);
    EXPECT_EQ(dac_folge[9][3], 0);
    EXPECT_EQ(dac_folge[9][4], 0);
    // Level 63 after 62 steps; the last of the 63 entries takes it to black.
    EXPECT_EQ(dac_folge[61][0], 1);
}

TEST_F(Palette, SchliessendeBlendeFaerbtNurDenGanzenSchirm) {
    for (int i = 0; i < seite_bytes; ++i) screenadr[i] = uint8_t(i);
    // A known value on page 5, to show below that the closing wipe writes to the screen alone.
    std::memset(kit5, 4, seite_bytes);
    uint64_t t0 = uhr_us();
    blendeaus(9, 10);
    // 100 steps of 10 ms make exactly one second; with a step time of 0 no machine time passes.
    EXPECT_EQ(uhr_us() - t0, 1000000u);
    for (int i = 0; i < seite_bytes; ++i) ASSERT_EQ(screenadr[i], 9);
    EXPECT_EQ(kit5[100], 4);
    t0 = uhr_us();
    blendeaus(3, 0);
    EXPECT_EQ(uhr_us(), t0);
}

namespace {
std::vector<uint8_t> halbzeit;
// Handed to starten as the callback for the script's state command. It copies the screen at that
// moment and returns a JSON member as its text.
std::string halbzeit_merken() {
    halbzeit.assign(screenadr, screenadr + seite_bytes);
    return "\"gesehen\":1";
}
}  // namespace

// The wipe opens from the middle outwards, a ring a step, in 100 steps.
TEST_F(Palette, OeffnendeBlendeEndetMitSeite5) {
    for (int i = 0; i < seite_bytes; ++i) kit5[i] = uint8_t(i * 13 + 1);
    std::vector<uint8_t> seite5(kit5, kit5 + seite_bytes);
    std::memset(screenadr, 0, seite_bytes);
    blendein_5a(0);
    EXPECT_EQ(std::memcmp(screenadr, kit5, seite_bytes), 0);
    EXPECT_EQ(std::vector<uint8_t>(kit5, kit5 + seite_bytes), seite5);

    // Halfway: the middle shows page 5, the edges not yet.
    testlauf_beenden();
    // The wipe takes 100 steps of 10 ms, so 505 ms falls between two steps just past the middle.
    // The last wait reaches far beyond its end.
    starten(temp_datei("blende.txt", "wait 505\nstate\nwait 9000\n"), false, halbzeit_merken);
    // The second wipe gets the same page and an empty screen again, so that what the snapshot
    // shows comes from this wipe alone.
    std::memcpy(kit5, seite5.data(), seite_bytes);
    std::memset(screenadr, 0, seite_bytes);
    halbzeit.clear();
    blendein_5a(10);
    // Shows that the callback ran, and keeps the lookups below within the vector.
    ASSERT_EQ(halbzeit.size(), size_t(seite_bytes));
    auto offen = [](int x, int y) { return halbzeit[y * seite_breite + x] == kit5[y * seite_breite + x]; };
    for (auto [x, y] : {std::pair{160, 100}, {159, 99}, {60, 100}, {260, 100}, {160, 60}, {160, 140}})
        EXPECT_TRUE(offen(x, y)) << x << "," << y;
    for (auto [x, y] : {std::pair{0, 0}, {319, 199}, {0, 100}, {319, 100}, {160, 0}, {160, 199}})
        EXPECT_FALSE(offen(x, y)) << x << "," << y;
}

TEST(Aufloesung, FolgeBeginntWieBekanntUndDecktDieSeiteEinmal) {
    uint16_t r = 0;
    // The first six values pin down the sequence from 0, each computed from the one before.
    for (uint16_t soll : {87, 1566, 26709, 60924, 52755, 44954}) {
        r = rnd_weiter(r);
        EXPECT_EQ(r, soll);
    }
    std::vector<bool> gesehen(seite_bytes);
    // Starting again from 0, seite_bytes steps without a repeat must visit every offset of the
    // page exactly once, as long as each value stays below seite_bytes.
    r = 0;
    for (int n = 0; n < seite_bytes; ++n) {
        r = rnd_weiter(r);
        ASSERT_FALSE(gesehen[r]) << n;
        gesehen[r] = true;
    }
}

TEST_F(Palette, AufloesungEndetMitDerSeiteAufDemSchirm) {
    for (int i = 0; i < seite_bytes; ++i) kit3[i] = uint8_t(i * 3 + 1);
    std::memset(screenadr, 0, seite_bytes);
    // Points the copy target elsewhere first, so that the check of zadr shows rnd_copy setting it
    // to kad0.
    zielwahl(2);
    uint64_t t0 = uhr_us();
    rnd_copy(3);
    EXPECT_EQ(std::memcmp(screenadr, kit3, seite_bytes), 0);
    EXPECT_EQ(zadr, kad0);
    // About a second of refreshes, as the player saw it.
    EXPECT_NEAR(double(uhr_us() - t0), 1e6, 0.03e6);
}
