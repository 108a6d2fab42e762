// The CPU path into the window at its default size (960 x 720): a whole
// picture scaled, and what the main menu costs each refresh while its
// colour ring turns (change detection, the changed bands scaled).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/dac.h"
#include "common/skalierer.h"
#include "game/effekte.h"
#include "host/aenderungen.h"
#include "media/pcx.h"
#include "pc/video.h"

namespace {

// Both benchmarks turn 8-bit pixels and a 768-byte DAC into 32-bit window pixels, with farben
// making the palette between them. Pixels, scaling plan and target buffer are made before the
// timed loop. The first scales all rows in each pass; the second changes only colours, so its work
// depends on which rows the comparison reports.
constexpr int breite = 960, hoehe = 720;

// Entry i starts at byte i * 3, so dac must hold 768 bytes: entry 255 reads bytes 765 to 767.
std::vector<uint32_t> farben(const uint8_t* dac) {
    std::vector<uint32_t> f(256);
    for (int i = 0; i < 256; ++i) f[size_t(i)] = dac_farbe(dac + i * 3);
    return f;
}

void BM_SkalierenGanz(benchmark::State& state) {
    std::vector<uint8_t> punkte(vga_bytes), dac(768);
    // The fixed seed gives the same picture in every run, which keeps timings comparable.
    uint32_t z = 12345;
    for (uint8_t& p : punkte) {
        z = z * 1103515245u + 12345u;
        p = uint8_t(z >> 16);
    }
    // The mask keeps values within the DAC's six bits: i = 10 gives 70 & 63 = 6.
    for (int i = 0; i < 768; ++i) dac[size_t(i)] = uint8_t((i * 7) & 63);
    std::vector<uint32_t> palette = farben(dac.data());
    Skalierung plan = skalierung_planen(vga_breite, vga_hoehe, breite, hoehe);
    std::vector<uint32_t> ziel(size_t(breite) * hoehe);
    for (auto _ : state) {
        skalieren(plan, punkte.data(), palette.data(), 0, hoehe, ziel.data(), breite);
        benchmark::DoNotOptimize(ziel.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SkalierenGanz);

// The menu picture of the data set, decoded as the game decodes it.
void menu_laden(std::vector<uint8_t>& punkte, std::vector<uint8_t>& dac) {
    std::ifstream f(ZELMOR_DATEN_DIR "/ZEL001A.MCP", std::ios::binary);
    std::vector<uint8_t> datei{std::istreambuf_iterator<char>(f), {}};
    // 896 is the 128-byte header plus the 768-byte palette at the end. A file that did not open
    // leaves datei empty and stops here too, before the subtractions below could wrap.
    if (datei.size() <= 896) throw std::runtime_error("no menu picture in " ZELMOR_DATEN_DIR);
    punkte.assign(vga_bytes, 0);
    pcx_entpacken(datei.data() + 128, uint32_t(datei.size() - 896), punkte.data());
    dac.resize(768);
    // Scales 0..255 down to 0..63, rounding down: 128 gives 8064 / 255 = 31.
    for (size_t i = 0; i < 768; ++i) dac[i] = uint8_t(datei[datei.size() - 768 + i] * 63 / 255);
}

void BM_SkalierenMenu(benchmark::State& state) {
    std::vector<uint8_t> punkte, dac;
    menu_laden(punkte, dac);
    Skalierung plan = skalierung_planen(vga_breite, vga_hoehe, breite, hoehe);
    std::vector<uint32_t> ziel(size_t(breite) * hoehe);
    Aenderungen aenderungen;
    std::vector<uint8_t> zeilen;
    std::vector<Streifen> streifen;
    std::vector<uint32_t> palette = farben(dac.data());
    // Compared once untimed, so that the first timed pass already has a predecessor.
    aenderungen.vergleichen({punkte.data(), vga_breite, vga_hoehe, palette.data()}, zeilen);
    int geaendert = 0, ausgabe = 0;
    for (auto _ : state) {
        pal_rot(128, 159, dac.data());
        // The new vector brings new storage, so palette.data() is fetched again below.
        palette = farben(dac.data());
        geaendert = aenderungen.vergleichen({punkte.data(), vga_breite, vga_hoehe, palette.data()}, zeilen);
        streifen_finden(plan.zeilen, zeilen, streifen);
        // Reset in each pass: the label tells of the last one, not a sum.
        ausgabe = 0;
        for (const Streifen& s : streifen) {
            skalieren(plan, punkte.data(), palette.data(), s.von, s.bis, ziel.data(), breite);
            ausgabe += s.bis - s.von;
        }
        benchmark::DoNotOptimize(ziel.data());
        benchmark::ClobberMemory();
    }
    state.SetLabel(std::to_string(geaendert) + " source rows, " + std::to_string(ausgabe) + " window rows in " +
                   std::to_string(streifen.size()) + " band" + (streifen.size() == 1 ? "" : "s"));
}
BENCHMARK(BM_SkalierenMenu);

}  // namespace
