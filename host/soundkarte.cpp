#include "host/soundkarte.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "fm/fmtreiber.h"
#include "host/audio/lautstaerke.h"
#include "host/audio/tonspur.h"
#include "host/backend.h"

namespace {

// The card of a replay where there is no sound output: its music rendered
// into nothing, along the machine's time up to ton_zeit.
bool leerlauf = false;
uint64_t ton_zeit = 0;

// A replay runs the machine its recording names: with the card, where no
// sound output is, the music goes nowhere and the game's time runs as the
// recording's did (as headless, where the card is always there).
void leer_mitlaufen() {
    std::fprintf(stderr, "zelmor: no audio device: replaying with the sound card, its music heard nowhere\n");
    tonspur_oeffnen(nullptr);
    leerlauf = true;
    ton_zeit = backend().jetzt();
}

void einbauen(Optionen& o) {
    musik_da_setzen(false);
    leerlauf = false;
    if (o.nosound) {
        unsetenv("BLASTER");
        return;
    }
    const bool ton = backend().ton_oeffnen();
    if (!ton && o.replay.empty()) {
        std::fprintf(stderr, "zelmor: no audio device, playing without music\n");
        o.nosound = true;
        return;
    }
    if (!ton) leer_mitlaufen();
    fm_installieren();
    musik_da_setzen(ton);
    setenv("BLASTER", "A220 I5 D1 T4", 0);
}

}  // namespace

// The host hears what music there is.
void soundkarte_einbauen(Optionen& o) {
    einbauen(o);
    backend().lautstaerke_geaendert();
}

void soundkarte_nachziehen(uint64_t now) {
    if (!leerlauf) return;
    tonspur_vorruecken(now - ton_zeit);
    ton_zeit = now;
}

void soundkarte_ausbauen() {
    fm_entfernen();
    if (std::exchange(leerlauf, false)) tonspur_schliessen();
}
