// The computer's choice of a move on positions from random play, and dealing.
#include <benchmark/benchmark.h>

#include "game/regeln.h"
#include "opponent/schwach.h"
#include "opponent/stark.h"
#include "tests/test_gegner_stellungen.h"

namespace {

template <Wahl (*wahl)()>
void BM_Wahl(benchmark::State& state) {
    const auto liste = zufallsstellungen(1, 4096);
    size_t i = 0;
    for (auto _ : state) {
        stellung_setzen(liste[i++ % liste.size()]);
        benchmark::DoNotOptimize(wahl());
    }
}
BENCHMARK(BM_Wahl<wahl_ueberlegt>)->Name("BM_WahlStark");
BENCHMARK(BM_Wahl<wahl_ok>)->Name("BM_WahlSchwach");

// Arg 1: a full board, 2: a board with gaps.
void BM_NeuesFeld(benchmark::State& state) {
    menu[0] = int16_t(state.range(0));
    menu[1] = 0;
    uint32_t saat = 0;
    for (auto _ : state) {
        dos_srand(saat++);
        spiel_vorbereiten();
        neues_feld();
        benchmark::DoNotOptimize(feld1);
    }
}
BENCHMARK(BM_NeuesFeld)->Arg(1)->Arg(2);

}  // namespace
