#include "netz/seite/leitung_seite.h"

#include <emscripten/emscripten.h>

#include <cstdlib>

#include "netz/seite/js_text.h"

extern "C" {
// leitung_seite.js: "" or the reason the page cannot open the address
// (malloc'ed, freed here).
char* netzseite_pruefen(const char* url);
void netzseite_verbinden(const char* url, const char* kennung, const char* willensthema, const char* wille,
                         int willenslaenge, int qos, int behalten, uint32_t verfall_s, const char* muster,
                         int antwort_ms);
void netzseite_senden(const char* thema, const char* inhalt, int laenge, int qos, int behalten, uint32_t verfall_s);
// The next message that came as [topic's length][topic][payload's
// length][payload], lengths 4 bytes little-endian (malloc'ed, freed
// here); nullptr when none has.
uint8_t* netzseite_naechste();
// 0 not connected, else connected and subscribed; the connections so far,
// QoS 1 messages not yet acknowledged, the reason the line stands still
// ("", malloc'ed, freed here).
int netzseite_verbunden();
uint32_t netzseite_verbindungen();
int netzseite_ausstehend();
char* netzseite_fehler();
void netzseite_trennen(int sauber);
}

namespace {

uint32_t laenge_bei(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }

class Seitenleitung final : public Leitung {
public:
    explicit Seitenleitung(std::string u) : url(std::move(u)) {}
    // Dropped without trennen(): the connection closes, and the broker sends the will.
    ~Seitenleitung() override { netzseite_trennen(0); }

    void verbinden(const std::string& k, const Botschaft& w, const Sendeart& wa, const std::string& m) override {
        kennung = k;
        wille = w;
        willensart = wa;
        muster = m;
    }

    void senden(const Botschaft& b, const Sendeart& art) override {
        netzseite_senden(b.thema.c_str(), b.inhalt.data(), int(b.inhalt.size()), art.qos, art.behalten, art.verfall_s);
    }

    std::vector<Botschaft> arbeiten(int ms) override {
        if (!begonnen && !kennung.empty()) {
            begonnen = true;
            netzseite_verbinden(url.c_str(), kennung.c_str(), wille.thema.c_str(), wille.inhalt.data(),
                                int(wille.inhalt.size()), willensart.qos, willensart.behalten, willensart.verfall_s,
                                muster.c_str(), antwort_ms);
        }
        // The browser delivers only while the program yields.
        if (ms > 0) emscripten_sleep(unsigned(ms));
        std::vector<Botschaft> eingang;
        while (uint8_t* p = netzseite_naechste()) {
            const uint32_t t = laenge_bei(p), i = laenge_bei(p + 4 + t);
            eingang.push_back({std::string(reinterpret_cast<char*>(p + 4), t),
                               std::string(reinterpret_cast<char*>(p + 8 + t), i)});
            std::free(p);
        }
        return eingang;
    }

    bool verbunden() const override { return netzseite_verbunden() != 0; }
    uint32_t verbindungen() const override { return netzseite_verbindungen(); }
    bool ausstehend() const override { return netzseite_ausstehend() != 0; }
    std::string fehler() const override { return js_text(netzseite_fehler()); }
    void trennen() override {
        kennung.clear();
        netzseite_trennen(1);
    }

private:
    static constexpr int antwort_ms = 5000;  // a connection the broker has not accepted by then is tried again
    std::string url, kennung, muster;
    Botschaft wille;
    Sendeart willensart;
    bool begonnen = false;
};

}  // namespace

std::unique_ptr<Leitung> leitung_seite(const std::string& url, std::string& fehler) {
    fehler = js_text(netzseite_pruefen(url.c_str()));
    if (!fehler.empty()) return nullptr;
    return std::make_unique<Seitenleitung>(url);
}
