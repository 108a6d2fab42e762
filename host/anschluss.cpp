#include "host/anschluss.h"

#include "host/backend.h"
#include "host/eingabe.h"
#include "host/takt.h"
#include "pc/wirt.h"

namespace {

class Anschluss : public Wirt {
public:
    uint64_t jetzt() override { return backend().jetzt(); }
    void laufen_bis(uint64_t us) override { takt_laufen_bis(us); }
    Zeiger maus() override { return eingabe_abfragen(jetzt()); }

    // A key, or a fresh press of a mouse button; on a clock that stands
    // still nobody is at the keyboard, and the wait is over at once.
    int taste_warten() override {
        if (backend().uhr_steht()) return 0;
        eingabe_taste_abholen();
        bool war_gedrueckt = eingabe_abfragen(jetzt()).tasten != 0;
        for (;;) {
            takt_laufen_bis(jetzt() + 10000);
            if (eingabe_taste_abholen()) return 13;
            const bool gedrueckt = eingabe_abfragen(jetzt()).tasten != 0;
            if (gedrueckt && !war_gedrueckt) return 13;
            war_gedrueckt = gedrueckt;
        }
    }

    uint32_t saat() override { return seed; }

    uint32_t seed = 0;
} anschluss;

}  // namespace

void pc_anschliessen(uint32_t saat) {
    anschluss.seed = saat;
    pc_einschalten(&anschluss);
}

void pc_saat(uint32_t saat) { anschluss.seed = saat; }

void pc_abschliessen() { pc_einschalten(nullptr); }
