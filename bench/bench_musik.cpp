// The cost of the music: CPU to render a minute of a song on the emulated
// chip, and how soon a started song is heard.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "fm/fmtreiber.h"
#include "music/cmftreiber.h"
#include "music/zelsnd.h"
#include "pc/dos.h"
#include "tests/cmf_testlied.h"

namespace {

// The sound device asks for 512 frames at a time (see ton.cpp).
constexpr uint32_t puffer = 512;

// A minute of four voices changing every 100 ms on three instruments.
std::vector<uint8_t> eine_minute() {
    std::vector<uint8_t> m = {0x00, 0xC0, 0x00, 0x00, 0xC1, 0x01, 0x00, 0xC2, 0x02};
    for (int schritt = 0; schritt < 600; ++schritt) {
        for (uint8_t stimme = 0; stimme < 4; ++stimme) {
            uint8_t note = uint8_t(36 + (schritt * 5 + stimme * 7) % 48);
            m.insert(m.end(), {0x00, uint8_t(0x90 | stimme % 3), note, 0x7F});
        }
        m.insert(m.end(), {0x0A});
        for (uint8_t stimme = 0; stimme < 4; ++stimme) {
            uint8_t note = uint8_t(36 + (schritt * 5 + stimme * 7) % 48);
            m.insert(m.end(), {uint8_t(0x80 | stimme % 3), note, 0x40, 0x00});
        }
        m.pop_back();
    }
    m.insert(m.end(), {0x00, 0xFF, 0x2F, 0x00});
    return m;
}

void lied_starten(const std::vector<uint8_t>& musik) {
    dos_zuruecksetzen();
    fm_installieren();
    cmf_use();
    std::string lied = cmf_lied(musik, 100, 3);
    if (lied.size() > sizeof music) std::abort();
    std::memcpy(music, lied.data(), lied.size());
    cmf_play_song(far_adresse(music, sizeof music));
}

void BM_MinuteRendern(benchmark::State& state) {
    std::vector<int16_t> daten(2 * puffer);
    for (auto _ : state) {
        state.PauseTiming();
        lied_starten(eine_minute());
        state.ResumeTiming();
        for (uint32_t frames = 0; frames < 60 * fm_rate; frames += puffer) fm_laufen(daten.data(), puffer);
        benchmark::DoNotOptimize(daten.data());
    }
    fm_entfernen();
    state.SetLabel("time = CPU per minute of music");
}
BENCHMARK(BM_MinuteRendern)->Unit(benchmark::kMillisecond)->Iterations(5);

// From cmf_play_song to the first audible sample: the song waits for the
// device's next request (one buffer at most), its first audible frame lies
// some frames into that buffer (rendered here), and the device holds one
// more buffer ahead of it.
void BM_ErsterTon(benchmark::State& state) {
    std::vector<int16_t> daten(2 * puffer);
    uint32_t erster = 0;
    for (auto _ : state) {
        lied_starten(eine_sekunde);
        erster = 0;
        for (bool gehoert = false; !gehoert && erster < fm_rate; ) {
            fm_laufen(daten.data(), puffer);
            uint32_t i = 0;
            while (i < puffer && std::abs(daten[2 * i]) < 100) ++i;
            erster += i;
            gehoert = i < puffer;
        }
        cmf_stop();
        fm_entfernen();
    }
    state.counters["im_lied_ms"] = 1000.0 * erster / fm_rate;
    state.counters["erster_ton_ms"] = 1000.0 * (puffer + erster + puffer) / fm_rate;
}
BENCHMARK(BM_ErsterTon)->Iterations(1);

}  // namespace
