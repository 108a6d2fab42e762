// The mouse driver layer and the script that drives the pointer headless.
#include <fstream>
#include <png.h>

#include "graphics/palette.h"
#include "graphics/seiten.h"
#include "host/bildschirmfoto.h"
#include "media/maus.h"
#include "pc/dos.h"
#include "pc/ende.h"
#include "pc/uhr.h"
#include "pc/video.h"
#include "testmaschine.h"

using Maus = Testmaschine;

namespace {
uint16_t treiber_x;
void fester_treiber(Regs& r) {
    r.bx = 0;
    r.cx = treiber_x;
    r.dx = 17;
}
}  // namespace

TEST_F(Maus, TreiberXWirdHalbiert) {
    // Only the handler of vector 0x33 changes; its address is read back and set again as it was.
    setvect(0x33, getvect(0x33), fester_treiber);
    // The column is halved and rounded down, so 639 gives 319 and 1 gives 0, while the row 17
    // comes through unchanged.
    for (auto [roh, soll] : {std::pair{639, 319}, {1, 0}, {0, 0}, {320, 160}}) {
        treiber_x = uint16_t(roh);
        mausxy();
        EXPECT_EQ(mx, soll);
        EXPECT_EQ(my, 17);
    }
}

TEST_F(Maus, InitUndHideFuehrenBuchUeberDenCursor) {
    // Set beforehand so that the 0 expected below can only come from mausinit.
    mouse_s = 1;
    mausinit();
    EXPECT_EQ(mouse_h, 1);
    EXPECT_EQ(mouse_s, 0);
    hidem();
    EXPECT_EQ(mouse_h, 1);
}

TEST_F(Maus, AbfragenLassenZeitVergehen) {
    uint32_t t = uhr_ms();
    mausb();
    mausxy();
    // The two queries together cost 2 ms, so a loop that does nothing but poll still moves machine
    // time forward.
    EXPECT_EQ(uhr_ms(), t + 2);
}

// A button held on entry must be released and pressed again; the wait
// returns on the press, with the button still down.
TEST_F(Maus, SchleifeWartetAufEinenNeuenDruck) {
    testlauf_beenden();
    std::string skript = temp_datei("s1.txt",
                                    "move 40 50\npress right\nwait 300\nrelease\nwait 200\n"
                                    "move 100 60\npress middle\nwait 1000\nrelease\n");
    starten(skript);
    delay(100);  // the right button is down now
    mausloop();
    // The waits of 300 and 200 ms put the second press at 500 ms; the 3 ms above that leave room
    // for polling.
    EXPECT_GE(uhr_ms(), 500u);
    EXPECT_LE(uhr_ms(), 503u);
    EXPECT_EQ(mb, 4);
    EXPECT_EQ(mx, 100);
    EXPECT_EQ(my, 60);
    EXPECT_EQ(mausb(), 4);
}

TEST_F(Maus, SkriptKlicktUndMachtEinBild) {
    testlauf_beenden();
    std::string skript = temp_datei("s2.txt", "wait 10\nclick 10 20\nwait 5\nshot bild.png\nquit\n");
    starten(skript);
    grafik(0x13);
    for (int i = 0; i < vga_bytes; ++i) screenadr[i] = uint8_t(i % vga_breite < 160 ? 1 : 2);
    for (int i = 0; i < 768; ++i) farb[i] = 0;
    // Each colour takes three bytes in farb, so colour 1 starts at index 3 and colour 2 at 6.
    farb[3] = 63;            // colour 1 pure red
    farb[6 + 2] = 63;        // colour 2 pure blue
    farbset();
    mausloop();
    EXPECT_EQ(uhr_ms(), 11u);
    EXPECT_EQ(mx, 10);
    EXPECT_EQ(my, 20);
    // This delay runs the rest of the script: 5 ms later the picture is taken, then quit surfaces
    // as an exception out of delay.
    EXPECT_THROW(delay(1000), ProgrammEnde);

    std::string pfad = fotoordner() + "/bild.png";
    png_image bild{};
    bild.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&bild, pfad.c_str())) << pfad;
    EXPECT_EQ(bild.width, 320u);
    EXPECT_EQ(bild.height, 200u);
    // The format must be set between the two read calls: it makes libpng convert to three bytes a
    // pixel, and PNG_IMAGE_SIZE depends on it.
    bild.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> pixel(PNG_IMAGE_SIZE(bild));
    ASSERT_TRUE(png_image_finish_read(&bild, nullptr, pixel.data(), 0, nullptr));
    EXPECT_EQ(pixel[0], 255);
    EXPECT_EQ(pixel[2], 0);
    // Row 100, column 200 lies in the right half, colour 2; the + 2 picks its blue byte, index
    // 96602.
    EXPECT_EQ(pixel[(100 * vga_breite + 200) * 3 + 2], 255);
    std::remove(pfad.c_str());
}
