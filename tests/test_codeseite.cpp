// Words in UTF-8, turned into the PC's code page in one place: the font's
// glyphs and the text screen's characters stand at its places.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "common/glyphen.h"
#include "pc/codeseite.h"
#include "pc/textschirm.h"
#include "testmaschine.h"

TEST(Codeseite, DeutscheBuchstabenTreffenIhreGlyphen) {
    const std::string deutsch = "ÄÖÜäöüß";
    const std::string c = cp437(deutsch);
    ASSERT_EQ(c, "\x8E\x99\x9A\x84\x94\x81\xE1");
    for (char b : c) {
        uint8_t spalten = 0;
        for (uint8_t r : glyphen[uint8_t(b)]) spalten |= r;
        EXPECT_NE(spalten, 0) << "no glyph at " << int(uint8_t(b));
    }
    EXPECT_EQ(cp437("KLICK"), "KLICK");
    EXPECT_STREQ("FÜR"_cp437, "F\x9AR");

    std::string alle;
    for (int b = 1; b < 256; ++b) alle += char(b);
    EXPECT_EQ(cp437(cp437_utf8(alle)), alle) << "every byte there and back";
}

TEST(Codeseite, WasSieNichtHatIstEinFehler) {
    for (const char* t : {"€", "Straße\xC3", "\xFF", "a\x80", "\xC0\xAF", "😀"}) {
        EXPECT_THROW(cp437(t), std::invalid_argument) << t;
    }
}

// The screen holds the code page, the terminal gets UTF-8.
using Textschirm = Testmaschine;
TEST_F(Textschirm, SchirmInDerCodeseiteAusgabeInUtf8) {
    textmode(3);
    testing::internal::CaptureStdout();
    tprintf("%s", "GRÜSSE"_cp437);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "GRÜSSE\n");
    EXPECT_EQ(std::string(textschirm[0], 6), "GR\x9ASSE");
}
