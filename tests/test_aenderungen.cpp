// Change detection, and the CPU path drawing and sending only what changed
// (in a window of SDL's dummy video driver, whose framebuffer can be read).
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <unistd.h>
#include <vector>

#include "common/skalierer.h"
#include "host/aenderungen.h"
#include "host/window/anzeige.h"
#include "pc/video.h"

namespace {

// A picture whose rows use known colours: row r is index r % 64 with a
// run of index 128 + r % 32 in the middle of every fourth row.
struct Testbild {
    std::vector<uint8_t> punkte = std::vector<uint8_t>(vga_bytes);
    std::vector<uint32_t> farben = std::vector<uint32_t>(256);
    Testbild() {
        for (int r = 0; r < vga_hoehe; ++r)
            for (int x = 0; x < vga_breite; ++x)
                punkte[size_t(r * vga_breite + x)] = uint8_t(r % 4 == 0 && x >= 100 && x < 140 ? 128 + r % 32 : r % 64);
        for (int i = 0; i < 256; ++i) farben[size_t(i)] = 0xFF000000u | uint32_t(i * 0x010305);
    }
    Schirmbild schirm() const { return {punkte.data(), vga_breite, vga_hoehe, farben.data()}; }
    // The colour ring 128..159 turned by one, as the menu turns it.
    void drehen() {
        uint32_t erste = farben[128];
        for (int i = 128; i < 159; ++i) farben[size_t(i)] = farben[size_t(i + 1)];
        farben[159] = erste;
    }
};

std::vector<int> geaenderte(const std::vector<uint8_t>& zeilen) {
    std::vector<int> r;
    for (size_t i = 0; i < zeilen.size(); ++i)
        if (zeilen[i]) r.push_back(int(i));
    return r;
}

TEST(Aenderungen, GeaenderteZeilenUndNurDiese) {
    Testbild bild;
    Aenderungen a;
    std::vector<uint8_t> zeilen;
    EXPECT_EQ(a.vergleichen(bild.schirm(), zeilen), vga_hoehe) << "the first picture is all new";
    EXPECT_EQ(a.vergleichen(bild.schirm(), zeilen), 0);
    EXPECT_TRUE(geaenderte(zeilen).empty());

    bild.drehen();
    std::vector<int> mit_ring;
    for (int r = 0; r < vga_hoehe; r += 4) mit_ring.push_back(r);
    EXPECT_EQ(a.vergleichen(bild.schirm(), zeilen), 50);
    EXPECT_EQ(geaenderte(zeilen), mit_ring) << "the rows that use the ring's colours";

    bild.punkte[size_t(77 * vga_breite + 319)] ^= 1;
    a.vergleichen(bild.schirm(), zeilen);
    EXPECT_EQ(geaenderte(zeilen), std::vector<int>{77});

    // A colour no row uses changes nothing; one that a row got just now does.
    bild.farben[200] ^= 0xFF;
    EXPECT_EQ(a.vergleichen(bild.schirm(), zeilen), 0);
    bild.punkte[size_t(3 * vga_breite)] = 200;
    a.vergleichen(bild.schirm(), zeilen);
    bild.farben[200] ^= 0xFF;
    a.vergleichen(bild.schirm(), zeilen);
    EXPECT_EQ(geaenderte(zeilen), std::vector<int>{3});

    a.vergessen();
    EXPECT_EQ(a.vergleichen(bild.schirm(), zeilen), vga_hoehe);
    EXPECT_EQ(a.vergleichen({bild.punkte.data(), 160, 400, bild.farben.data()}, zeilen), 400)
        << "a picture of another size is all new";
}

// The CPU path in a window of 960 x 800: the picture at 960 x 720 between
// two bars. After each picture the framebuffer is painted over with a
// marker colour, so that what the next picture draws shows; the dummy
// driver saves a file for every picture sent.
class CpuWeg : public ::testing::Test {
protected:
    void SetUp() override {
        ordner = std::filesystem::temp_directory_path() / ("zelmor_cpuweg_" + std::to_string(getpid()));
        std::filesystem::create_directories(ordner);
        vorher = std::filesystem::current_path();
        std::filesystem::current_path(ordner);
        setenv("SDL_VIDEO_DUMMY_SAVE_FRAMES", "1", 1);
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        fenster = SDL_CreateWindow("test", 0, 0, 960, 800, 0);
        ASSERT_NE(fenster, nullptr) << SDL_GetError();
        anzeige = anzeige_cpu(fenster, false);
        ASSERT_NE(anzeige, nullptr) << SDL_GetError();
    }
    void TearDown() override {
        anzeige.reset();
        if (fenster) SDL_DestroyWindow(fenster);
        SDL_Quit();
        unsetenv("SDL_VIDEO_DUMMY_SAVE_FRAMES");
        std::filesystem::current_path(vorher);
        std::filesystem::remove_all(ordner);
    }

    int gesendet() const {
        auto n = std::distance(std::filesystem::directory_iterator(ordner), std::filesystem::directory_iterator{});
        return int(n);
    }

    static constexpr uint32_t marke = 0x123456;

    void uebermalen() {
        SDL_Surface* s = SDL_GetWindowSurface(fenster);
        SDL_FillRect(s, nullptr, marke);
    }

    // The window rows drawn anew since uebermalen(); each must equal the
    // picture as a whole redraw gives it.
    std::vector<int> gezeichnet(const Testbild& bild) {
        SDL_Surface* s = SDL_GetWindowSurface(fenster);
        std::vector<uint32_t> soll(960 * 720);
        std::vector<uint32_t> palette(256);
        for (int i = 0; i < 256; ++i) palette[size_t(i)] = bild.farben[size_t(i)] & 0xFFFFFFu;
        Skalierung plan = skalierung_planen(vga_breite, vga_hoehe, 960, 720);
        skalieren(plan, bild.punkte.data(), palette.data(), 0, 720, soll.data(), 960);
        std::vector<int> zeilen;
        for (int y = 0; y < 800; ++y) {
            const uint32_t* p = reinterpret_cast<const uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
            bool alt = true, richtig = true;
            for (int x = 0; x < 960; ++x) {
                uint32_t w = p[x] & 0xFFFFFFu;
                alt &= w == marke;
                richtig &= w == (y < 40 || y >= 760 ? 0 : soll[size_t((y - 40) * 960 + x)]);
            }
            if (alt) continue;
            EXPECT_TRUE(richtig) << "window row " << y;
            zeilen.push_back(y);
        }
        return zeilen;
    }

    std::filesystem::path ordner, vorher;
    SDL_Window* fenster = nullptr;
    std::unique_ptr<Anzeige> anzeige;
};

std::vector<int> von_bis(int von, int bis) {
    std::vector<int> r;
    for (int y = von; y < bis; ++y) r.push_back(y);
    return r;
}

TEST_F(CpuWeg, ZeichnetUndSendetNurDasGeaenderte) {
    Testbild bild;
    ASSERT_TRUE(anzeige->zeigen(bild.schirm(), false));
    EXPECT_EQ(gezeichnet(bild), von_bis(0, 800)) << "the first picture, bars and all";
    EXPECT_EQ(gesendet(), 1);

    uebermalen();
    ASSERT_TRUE(anzeige->zeigen(bild.schirm(), false));
    EXPECT_TRUE(gezeichnet(bild).empty());
    EXPECT_EQ(gesendet(), 1) << "an unchanged picture is not sent";

    // Source row 10 covers window rows 40 + [36, 39.6): 76..79.
    uebermalen();
    bild.punkte[10 * vga_breite + 5] ^= 1;
    ASSERT_TRUE(anzeige->zeigen(bild.schirm(), false));
    EXPECT_EQ(gezeichnet(bild), von_bis(76, 80));
    EXPECT_EQ(gesendet(), 2);

    uebermalen();
    bild.drehen();
    ASSERT_TRUE(anzeige->zeigen(bild.schirm(), false));
    std::vector<int> ring;
    for (int r = 0; r < vga_hoehe; r += 4) {
        std::vector<int> band = von_bis(40 + r * 18 / 5, 40 + ((r + 1) * 18 + 4) / 5);
        ring.insert(ring.end(), band.begin(), band.end());
    }
    EXPECT_EQ(gezeichnet(bild), ring);

    uebermalen();
    ASSERT_TRUE(anzeige->zeigen(bild.schirm(), true));
    EXPECT_EQ(gezeichnet(bild), von_bis(0, 800)) << "exposed: all of it";
}

}  // namespace
