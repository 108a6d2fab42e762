// The web page as a host of the real-time driver. The browser runs the
// program between its own tasks: each wait of the program that would
// sleep yields to it (ASYNCIFY keeps the stack), and a timer hands control
// back at the refresh tick the machine clock waits for (host/echtzeit.h),
// so that a poll of the mouse never costs a timer of its own. Input
// arrives while the program yields, and goes to the driver at once.
#include "host/web/seite.h"

#include <algorithm>
#include <cstdio>

#include "host/web/eingaben.h"
#include "host/web/js.h"
#include "host/web/leinwand.h"
#include "host/web/ton.h"

namespace {

class Seite : public Traeger {
public:
    bool starten() {
        if (!leinwand_da()) {
            std::fprintf(stderr, "zelmor: the page has no canvas (#leinwand) to show the game in\n");
            return false;
        }
        beginn_ms = seite_jetzt();
        eingaben_anmelden();
        return true;
    }

    ~Seite() override { eingaben_abmelden(); }

    uint64_t echt() override { return uint64_t(std::max(0.0, seite_jetzt() - beginn_ms) * 1000); }
    void zeigen(const Schirmbild& bild) override { leinwand_zeigen(bild); }

    // The music is rendered ahead whenever the program has control again.
    void schlafen_bis(uint64_t bis) override {
        seite_warten(bis ? beginn_ms + double(bis) / 1000 : 0);
        ton_pumpen();
    }

    bool ton_oeffnen() override { return ton_anlegen() != 0; }
    void ton_schliessen() override { ton_beenden(); }

    void titel(const std::string& t) override { seite_titel(t.c_str()); }
    void systemzeiger(bool zeigen) override { leinwand_zeiger(zeigen); }
    // The browser allows fullscreen only on a player's own key or click,
    // and may refuse this (F11 from a script).
    void vollbild_wechseln() override { seite_vollbild_wechseln(); }
    // F12's picture is offered as a download.
    void bild_gespeichert(const std::string& pfad, const std::string& name) override {
        seite_herunterladen(pfad.c_str(), name.c_str());
    }
    void lautstaerke_gezeigt(int prozent, bool stumm) override { seite_lautstaerke(prozent, stumm); }
    void schirm_gezeigt(const char* wort) override { seite_schirm(wort); }
    void raum_gezeigt(const std::string& code) override { seite_raum(code.c_str()); }
    void erstes_bild(bool grafik, uint64_t gewartet) override { seite_gemessen(grafik ? 2 : 1, double(gewartet) / 1000); }

private:
    double beginn_ms = 0;
};

}  // namespace

std::unique_ptr<Traeger> seite_oeffnen(const Optionen&) {
    auto s = std::make_unique<Seite>();
    if (!s->starten()) return nullptr;
    return s;
}
