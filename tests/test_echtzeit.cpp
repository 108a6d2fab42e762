// The machine clock of a host in real time: which waits end at once, and
// until when the others sleep.
#include <gtest/gtest.h>

#include "host/echtzeit.h"

namespace {

constexpr uint64_t tick = 1000000 / 70 + 1;  // 14286 us: the first tick after 0

// A clock that has waited in step with real time up to t.
Echtzeituhr bei(uint64_t t) {
    Echtzeituhr u;
    for (uint64_t echt = 0, schlaf; (schlaf = u.schritt(t, echt, false)) != 0;) echt = schlaf;
    return u;
}

}  // namespace

TEST(Echtzeit, KurzeWartenLaufenBisZumTickVorLangeNicht) {
    struct Fall {
        const char* was;
        uint64_t start, ziel, echt;
        bool kurz;
        uint64_t m, schlaf;  // machine time after the step; real time to sleep until (0: done)
    };
    const Fall faelle[] = {
        {"a poll before the tick ends at once", 0, 1000, 0, true, 1000, 0},
        {"a poll across the tick sleeps until it", 0, tick + 500, 0, true, tick, tick},
        {"a pause ends when real time reaches it", 0, 300000, 0, false, 0, tick},
        {"a pause in its last tick sleeps until its end", 280000, 300000, 290000, false, 290000, 300000},
        {"a pause that real time has passed", 280000, 300000, 300100, false, 300000, 0},
        {"behind real time a poll ends at once", 0, 1000, 50000, true, 1000, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Echtzeituhr u = bei(f.start);
        EXPECT_EQ(u.schritt(f.ziel, f.echt, f.kurz), f.schlaf);
        EXPECT_EQ(u.maschinenzeit(), f.m);
    }
}

// A wait of one refresh, the retrace's among them, is short; one a
// microsecond longer is not. At most one picture a tick.
TEST(Echtzeit, KurzHoechstensEinRefreshEinBildJeTick) {
    Echtzeituhr u = bei(5000);
    EXPECT_TRUE(u.kurz(5000 + tick));
    EXPECT_FALSE(u.kurz(5000 + tick + 1));
    EXPECT_EQ(u.tick(), 0u);
    Echtzeituhr v = bei(tick);
    EXPECT_EQ(v.tick(), 1u);
}

// A machine that stood still (suspended) does not race to catch up: it
// loses that time, and its waits sleep as they did before.
TEST(Echtzeit, NachStillstandKeineAufholjagd) {
    Echtzeituhr u;
    EXPECT_EQ(u.schritt(1000, 0, true), 0u);
    // Five seconds later a pause of 300 ms lasts 300 ms of real time.
    uint64_t schlaf = u.schritt(301000, 5000000, false);
    EXPECT_EQ(u.maschinenzeit(), 1000u);
    EXPECT_GT(schlaf, 5000000u);
    uint64_t echt = 5000000;
    while ((schlaf = u.schritt(301000, echt, false)) != 0) echt = schlaf;
    EXPECT_EQ(echt, 5300000u);
    EXPECT_EQ(u.maschinenzeit(), 301000u);
}

// The skipped rest of the intro: machine time jumps, real time goes along.
TEST(Echtzeit, SprungNimmtDieEchteZeitMit) {
    Echtzeituhr u;
    u.springen(20000000);
    EXPECT_EQ(u.maschinenzeit(), 20000000u);
    EXPECT_EQ(u.schritt(20000500, 100, true), 0u) << "the poll after the jump runs as if no time were missing";
}
