// The frame path of the turn loop: page 4 to page 5, page 5 to page 0, and
// page 0 through the DAC into the window's 32-bit pixels. The parts are
// measured alone too, to see where the time of a frame goes.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "graphics/seiten.h"
#include "pc/video.h"

namespace {

// Pages and DAC with varied contents, so that no copy or lookup is trivial.
void seiten_fuellen() {
    seiten_anlegen();
    uint32_t z = 12345;
    for (uint8_t* s : {kit4, kit5, vga_speicher})
        for (int i = 0; i < seite_bytes; ++i) {
            z = z * 1103515245u + 12345u;
            s[i] = uint8_t(z >> 16);
        }
    for (int i = 0; i < 768; ++i) vga_dac[i] = uint8_t((i * 7) & 63);
}

void BM_Bild(benchmark::State& state) {
    seiten_fuellen();
    std::vector<uint32_t> pixel(vga_bytes);
    for (auto _ : state) {
        scopyd(kad4, kad5);
        scopyd(kad5, kad0);
        bild_umwandeln(pixel.data());
        benchmark::DoNotOptimize(pixel.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Bild);

void BM_Seitenkopie(benchmark::State& state) {
    seiten_fuellen();
    for (auto _ : state) {
        scopyd(kad4, kad5);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * seite_bytes);
}
BENCHMARK(BM_Seitenkopie);

void BM_Umwandeln(benchmark::State& state) {
    seiten_fuellen();
    std::vector<uint32_t> pixel(vga_bytes);
    for (auto _ : state) {
        bild_umwandeln(pixel.data());
        benchmark::DoNotOptimize(pixel.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Umwandeln);

}  // namespace
