// How long a pick takes from one room to the other through a local
// mosquitto: from publishing the event until the other room hands it up,
// one pick each way per iteration; the median and the worst of all, with
// TCP_NODELAY on both ends (the broker's set_tcp_nodelay and the clients')
// and with Nagle's algorithm left on.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "netz/leitung_mosquitto.h"
#include "netz/raum.h"
#include "tests/netz_broker.h"

namespace {

struct Seite {
    std::string ordner;
    std::unique_ptr<Raum> raum;
    Seite(const std::string& url, const std::string& code, bool nodelay) {
        char v[] = "/tmp/zelmor-messen-XXXXXX";
        ordner = mkdtemp(v);
        std::string f;
        raum = std::make_unique<Raum>(leitung_mosquitto(url, f, {5000, nodelay}),
                                      Raumwahl{code, ablage_ordner(ordner), nullptr});
    }
    ~Seite() {
        raum.reset();
        std::filesystem::remove_all(ordner);
    }
};

void BM_NetzZug(benchmark::State& state) {
    const bool nodelay = state.range(0) != 0;
    if (Testbroker::programm().empty()) return state.SkipWithError("mosquitto is not installed");
    Testbroker broker(nodelay);
    if (!broker.starten()) return state.SkipWithError("the broker does not start");
    Seite a(broker.url(), "", nodelay);
    while (!a.raum->aufgeholt()) a.raum->arbeiten(10);
    Seite b(broker.url(), a.raum->code(), nodelay);
    while (!a.raum->saat() || !b.raum->saat()) a.raum->arbeiten(1), b.raum->arbeiten(1);

    std::vector<double> ms, quittung_ms;
    auto seit = [](Netzuhr::time_point t) { return std::chrono::duration<double, std::milli>(Netzuhr::now() - t).count(); };
    Ereignis zug;
    // A check as large as the game's: a board of 12 x 12 tiles and the rest.
    std::string feld;
    for (int i = 0; i < 144; ++i) {
        if (i) feld += ',';
        feld += std::to_string(i % 23 + 1);
    }
    zug.pruefung = "{\"feld1\":[" + feld + "],\"spalte\":3,\"zeile\":4,\"ri\":1,\"dran\":0,\"punkte\":[0,0,-10000]}";
    for (auto _ : state) {
        for (Seite* von : {&a, &b}) {
            Seite& zu = von == &a ? b : a;
            const auto anfang = Netzuhr::now();
            const uint32_t n = von->raum->senden(zug);
            if (!n) return state.SkipWithError("not sent");
            while (!zu.raum->naechstes(von->raum->sitz())) {
                zu.raum->arbeiten(20);
                von->raum->arbeiten(0);
            }
            ms.push_back(seit(anfang));
            // The acknowledgement back before the next pick, as while a player thinks.
            while (von->raum->quittiert() < n) {
                von->raum->arbeiten(20);
                zu.raum->arbeiten(0);
            }
            quittung_ms.push_back(seit(anfang));
        }
    }
    for (auto* v : {&ms, &quittung_ms}) std::sort(v->begin(), v->end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["worst_ms"] = ms.back();
    // Until the acknowledgement is back at the sender.
    state.counters["ack_median_ms"] = quittung_ms[quittung_ms.size() / 2];
    state.counters["ack_worst_ms"] = quittung_ms.back();
    state.counters["picks"] = double(ms.size());
}
BENCHMARK(BM_NetzZug)->ArgName("nodelay")->Arg(1)->Arg(0)->Iterations(150)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
