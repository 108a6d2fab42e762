// Far memory: blocks of the program's memory addressed by segment:offset.
#include <gtest/gtest.h>

#include <set>

#include "pc/dos.h"

namespace {
uint8_t bloecke[15][16];
}  // namespace

TEST(FarSpeicher, JederBlockHatEinSegmentFuerSich) {
    dos_zuruecksetzen();
    std::set<uint16_t> segmente;
    for (int i = 0; i < 14; ++i) {
        FarPtr a = far_adresse(bloecke[i], sizeof bloecke[i]);
        EXPECT_EQ(a.off, 0);
        EXPECT_NE(a.seg, 0x0000) << "the vector table's";
        EXPECT_NE(a.seg, 0xA000) << "the video memory's";
        EXPECT_TRUE(segmente.insert(a.seg).second) << a.seg;
        EXPECT_EQ(far_zeiger(a, sizeof bloecke[i]), bloecke[i]);
        EXPECT_EQ(far_zeiger({a.seg, 15}, 2), nullptr) << "beyond the block";
        EXPECT_EQ(far_adresse(bloecke[i] + 5, 1).off, 5) << "inside a known block";
    }
    dos_zuruecksetzen();
}

// No segment left: the program stops and says why, rather than give a
// block a segment in use.
TEST(FarSpeicher, OhneFreiesSegmentStopptDasProgramm) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            dos_zuruecksetzen();
            for (auto& b : bloecke) far_adresse(b, sizeof b);
        },
        "no segment left for a memory block of 16 bytes");
}
