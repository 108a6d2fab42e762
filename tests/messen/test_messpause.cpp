// The measuring probe's pause between samples: the samples must fall on
// every phase of the window's refresh tick equally often, also when how
// long a sample takes depends on its phase, as a latency does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "messpause.h"

namespace {

constexpr double tick_ns = 1e9 / MESSPAUSE_HZ;
constexpr int faecher = 14;
constexpr int proben = 14000;
// Chi-square with 13 degrees of freedom exceeds this with probability 0.001.
constexpr double grenze = 34.53;

using Dauer = std::function<double(double phase)>;  // ns a sample takes, from its phase
using Pause = std::function<int64_t()>;

// Samples taken one after another, each after the one before it has taken
// its time and the pause; chi-square of their phases against uniform.
double phasen_chi2(const Dauer& dauer, const Pause& pause) {
    std::vector<int> zahl(faecher);
    double t = 0;
    for (int i = 0; i < proben; ++i) {
        double phase = std::fmod(t, tick_ns);
        ++zahl[size_t(phase / tick_ns * faecher)];
        t += dauer(phase) + double(pause());
    }
    double chi2 = 0, erwartet = double(proben) / faecher;
    for (int z : zahl) chi2 += (z - erwartet) * (z - erwartet) / erwartet;
    return chi2;
}

struct Fall {
    const char* name;
    Dauer dauer;
};

// A sample that takes a time of its own, independent of its phase, is no
// test: then any pause that is not a whole number of ticks mixes the
// phases in the end.
const std::vector<Fall> faelle = {
    // Seen at the next tick, as the pointer's move.
    {"to the next tick", [](double p) { return tick_ns - p + 3e5; }},
    // Seen a tick after the next, as a click's mark.
    {"to the tick after", [](double p) { return 2 * tick_ns - p + 3e5; }},
};

TEST(Messpause, PhasenGleichverteilt) {
    for (const Fall& f : faelle) {
        uint64_t zustand = 1;
        int64_t kuerzeste = INT64_MAX, laengste = 0;
        auto pause = [&] {
            int64_t p = messpause_ns(&zustand);
            kuerzeste = std::min(kuerzeste, p);
            laengste = std::max(laengste, p);
            return p;
        };
        EXPECT_LT(phasen_chi2(f.dauer, pause), grenze) << f.name;
        // Whole ticks from the least to the most, and a fraction of one.
        EXPECT_GE(kuerzeste, int64_t(MESSPAUSE_TICKS_MIN * tick_ns)) << f.name;
        EXPECT_LT(kuerzeste, int64_t((MESSPAUSE_TICKS_MIN + 0.01) * tick_ns)) << f.name;
        EXPECT_LT(laengste, int64_t((MESSPAUSE_TICKS_MAX + 1) * tick_ns)) << f.name;
        EXPECT_GT(laengste, int64_t((MESSPAUSE_TICKS_MAX + 0.99) * tick_ns)) << f.name;
    }
}

// What the check tells apart: a pause uniform over 80 to 100 ms, not a
// whole number of ticks, favours some phases once a sample's time depends
// on its phase.
TEST(Messpause, PauseOhneGanzeTicksFaellt) {
    uint64_t zustand = 1;
    auto alt = [&] { return int64_t(80e6 + double(messpause_zufall(&zustand) % 20000000)); };
    for (const Fall& f : faelle) EXPECT_GT(phasen_chi2(f.dauer, alt), grenze) << f.name;
}

}  // namespace
