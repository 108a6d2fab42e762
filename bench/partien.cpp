// Match runner: whole games without the screen between the strong strategy,
// the weak one and a side that takes a random legal tile. Every board is
// played twice, each side moving first once. Prints a Markdown table.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <utility>

#include "game/regeln.h"
#include "opponent/schwach.h"
#include "opponent/stark.h"
#include "tests/test_gegner_stellungen.h"

namespace {

enum class Seite { stark, schwach, zufall };

const char* name(Seite s) {
    return s == Seite::stark ? "strong" : s == Seite::schwach ? "weak" : "random";
}

// The strategies see the game as the computer, side 2: for player 1 the two
// scores trade places while it chooses.
void zug(Seite s, std::mt19937& g) {
    if (s == Seite::zufall) {
        zufallszug(g);
        return;
    }
    const bool tauschen = dran == 0;
    if (tauschen) std::swap(punkte[0], punkte[2]);
    const Wahl w = s == Seite::stark ? wahl_ueberlegt() : wahl_ok();
    if (tauschen) std::swap(punkte[0], punkte[2]);
    ziehen(w.x, w.y);
}

// Plays the dealt board to its end; the score of erster less that of zweiter.
int spielen(Seite erster, Seite zweiter, std::mt19937& g) {
    do {
        zug(dran == 0 ? erster : zweiter, g);
        spielerwechsel();
    } while (!linie_leer());
    return punkte[0] - punkte[2];
}

struct Bilanz {
    int siege = 0, remis = 0, niederlagen = 0;
    long differenz = 0;
    void zaehlen(int d) {
        (d > 0 ? siege : d < 0 ? niederlagen : remis)++;
        differenz += d;
    }
    int partien() const { return siege + remis + niederlagen; }
};

constexpr int bretter = 2000;

// a against b on `bretter` boards, each played with a first and with b first.
Bilanz begegnung(Seite a, Seite b, bool luecken, int& leer) {
    Bilanz bilanz;
    std::mt19937 g(luecken ? 2 : 1);
    for (int n = 0; n < bretter; n++) {
        partie_geben(g(), luecken, uint8_t(g() % 2));
        if (linie_leer()) {  // no first pick possible
            leer++;
            continue;
        }
        bilanz.zaehlen(spielen(a, b, g));
        menu[0] = 0;
        feld_geben();
        abwesend_setzen();
        bilanz.zaehlen(-spielen(b, a, g));
    }
    return bilanz;
}

double prozent(int n, int von) { return 100.0 * n / von; }

void BM_Partien(benchmark::State& state) {
    const std::pair<Seite, Seite> paare[] = {{Seite::stark, Seite::schwach},
                                             {Seite::stark, Seite::zufall},
                                             {Seite::schwach, Seite::zufall}};
    for (auto _ : state) {
        int leer = 0;
        std::printf("\n| A against B | board | games | A wins | draws | B wins | mean A - B |\n");
        std::printf("|---|---|---:|---:|---:|---:|---:|\n");
        for (const auto& [a, b] : paare) {
            for (bool luecken : {false, true}) {
                const Bilanz x = begegnung(a, b, luecken, leer);
                const int n = x.partien();
                std::printf("| %s against %s | %s | %d | %d (%.1f%%) | %d (%.1f%%) | %d (%.1f%%) "
                            "| %+.1f |\n",
                            name(a), name(b), luecken ? "with gaps" : "full", n, x.siege,
                            prozent(x.siege, n), x.remis, prozent(x.remis, n), x.niederlagen,
                            prozent(x.niederlagen, n), double(x.differenz) / n);
            }
        }
        std::printf("\n%d boards per row, each played twice with either side moving first; "
                    "%d dealt boards had no tile in the first line and were skipped.\n\n",
                    bretter, leer);
        std::fflush(stdout);
    }
}
BENCHMARK(BM_Partien)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
