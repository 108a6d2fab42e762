// The backend in a web page. The browser runs the program between its own
// tasks: each wait of the program that would sleep yields to it (ASYNCIFY
// keeps the stack), and a timer hands control back at the refresh tick the
// machine clock waits for (host/echtzeit.h), so that a poll of the mouse
// never costs a timer of its own. Input arrives while the program yields
// and goes into the queue at the machine time then.
#include "host/web/seite.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "host/audio/lautstaerke.h"
#include "host/echtzeit.h"
#include "host/eingabe.h"
#include "host/maschine.h"
#include "host/schirmbild.h"
#include "host/spielkunde.h"
#include "host/tasten.h"
#include "host/web/eingaben.h"
#include "host/web/js.h"
#include "host/web/leinwand.h"
#include "host/web/ton.h"
#include "pc/uhr.h"
#include "pc/video.h"

namespace {

constexpr uint64_t tick_us = 1000000 / retrace_hz;
constexpr uint64_t atem_us = 50000;

class Seite : public Backend {
public:
    bool starten() {
        if (!leinwand_da()) {
            std::fprintf(stderr, "zelmor: the page has no canvas (#leinwand) to show the game in\n");
            return false;
        }
        beginn_ms = seite_jetzt();
        eingaben_anmelden();
        zeigen();
        return true;
    }

    ~Seite() override { eingaben_abmelden(); }

    uint64_t jetzt() override { return uhr.jetzt(); }

    void laufen_bis(uint64_t ziel) override {
        // The rest of the intro being skipped: its time passes at once.
        if (eingabe_eilt()) return uhr.springen(ziel);
        const bool kurz = uhr.kurz(ziel);
        while (uint64_t bis = uhr.schritt(ziel, echt(), kurz)) {
            if (uhr.tick() != gezeigt_tick) zeigen();
            warten(bis);
        }
        // Behind real time the program runs on, but the browser still gets
        // its turn once a refresh: for the picture, the input and the music.
        if (echt() >= zurueck_echt + tick_us) {
            zeigen();
            warten(0);
        }
    }

    bool uhr_steht() const override { return false; }

    // A key, or a fresh press of a button or a finger on the canvas.
    int taste_warten() override {
        eingaben_taste_abholen();
        while (!eingaben_taste_abholen()) maschine_laufen_bis(jetzt() + tick_us);
        return 13;
    }

    bool ton_oeffnen() override { return ton_anlegen() != 0; }

    bool ton_schliessen() override {
        ton_beenden();
        return true;
    }

    // The page's pointer takes over again.
    void steuerung_fertig() override {}

    // The page stays responsive.
    void atmen() override {
        if (echt() >= zurueck_echt + atem_us) warten(0);
    }

private:
    // Real microseconds since the start.
    uint64_t echt() const { return uint64_t(std::max(0.0, seite_jetzt() - beginn_ms) * 1000); }

    // Yields until real time bis (us since the start; 0: only a turn);
    // the music is rendered ahead whenever the program has control again.
    void warten(uint64_t bis) {
        const double vorher = seite_jetzt();
        seite_warten(bis ? beginn_ms + double(bis) / 1000 : 0);
        gewartet_ms += seite_jetzt() - vorher;
        zurueck_echt = echt();
        ton_pumpen();
    }

    // What changed since the last picture, and the page's comforts: the
    // system pointer, the title, the volume remembered.
    void zeigen() {
        leinwand_zeigen(schirmbild_jetzt());
        gezeigt_tick = uhr.tick();
        const int art = grafikmodus() ? 2 : 1;
        if (!(gemeldet & art)) {
            gemeldet |= art;
            seite_gemessen(art, gewartet_ms);
        }
        const int zeiger = !spielkunde().eigener_zeiger();
        if (zeiger != zeiger_gezeigt) leinwand_zeiger(zeiger_gezeigt = zeiger);
        if (fenstertitel(uint64_t(seite_jetzt()), titel)) seite_titel(titel.c_str());
        if (lautstaerke() != gemerkt) seite_lautstaerke_merken(gemerkt = lautstaerke());
        // F11 from a script: the browser allows fullscreen only on a
        // player's own key or click, and may refuse this.
        if (vollbild_wechsel_abholen()) seite_vollbild_wechseln();
    }

    Echtzeituhr uhr;
    double beginn_ms = 0;
    uint64_t gezeigt_tick = UINT64_MAX;  // the tick of machine time of the last picture
    uint64_t zurueck_echt = 0;          // real time the browser last handed back control
    int zeiger_gezeigt = -1;            // the system pointer: 1 shown, 0 hidden, -1 not yet set
    std::string titel = "ZELMOR";
    int gemerkt = lautstaerke();
    int gemeldet = 0;
    double gewartet_ms = 0;  // yielded to the browser so far
};

}  // namespace

std::unique_ptr<Backend> backend_seite(Optionen) {
    auto b = std::make_unique<Seite>();
    if (!b->starten()) return nullptr;
    return b;
}
