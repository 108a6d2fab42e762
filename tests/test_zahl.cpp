// The one number parser of the command line, the settings file and scripts.
#include <gtest/gtest.h>

#include "host/zahl.h"

TEST(Zahl, NurZiffernImBereich) {
    struct Fall {
        const char* text;
        int64_t von, bis;
        std::optional<int64_t> wert;
    };
    const Fall faelle[] = {
        {"0", 0, 10, 0},
        {"10", 0, 10, 10},
        {"0010", 0, 10, 10},
        {"11", 0, 10, std::nullopt},
        {"", 0, 10, std::nullopt},
        {"-1", 0, 10, std::nullopt},
        {"-0", 0, 10, std::nullopt},  // no sign where no number is negative
        {"-65536", -65536, 65536, -65536},
        {"-65537", -65536, 65536, std::nullopt},
        {"+5", 0, 10, std::nullopt},
        {" 5", 0, 10, std::nullopt},
        {"5 ", 0, 10, std::nullopt},
        {"5x", 0, 10, std::nullopt},
        {"0x5", 0, 10, std::nullopt},
        {"4294967295", 0, UINT32_MAX, 4294967295},
        {"4294967296", 0, UINT32_MAX, std::nullopt},
        {"99999999999999999999", 0, INT64_MAX, std::nullopt},  // beyond 64 bits
    };
    for (const Fall& f : faelle) EXPECT_EQ(zahl_lesen(f.text, f.von, f.bis), f.wert) << '"' << f.text << '"';
}
