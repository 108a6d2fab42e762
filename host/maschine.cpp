/*
 * Brings the machine up and takes it down in a fixed order. The paths are settled before
 * datenort_betreten changes the folder, the language before the folder is looked for, and the seed
 * before the PC is plugged in. The sound card comes after the backend and goes before it.
 */
#include "host/maschine.h"

#include <ctime>

#include "host/anschluss.h"
#include "host/antrieb.h"
#include "host/audio/lautstaerke.h"
#include "host/backend.h"
#include "host/bildschirmfoto.h"
#include "host/datenort.h"
#include "host/eingabe.h"
#include "host/pfade.h"
#include "host/signale.h"
#include "host/soundkarte.h"
#include "host/takt.h"
#include "pc/ende.h"

void maschine_starten(Optionen& o, const Spielkunde& kunde, Traegerbau traegerbau) {
    spielkunde_setzen(kunde);
    lautstaerke_setzen(o.volume.value_or(lautstaerke_vorgabe));
    eingabe_zuruecksetzen();
    signale_fangen(o.max_wall);
    pfade_festlegen(o);
    fotoordner_setzen(o.shots);
    if (!o.sprache) o.sprache = Sprache::de;
    // Taken from the clock once, so that a recording can name it.
    if (!o.seed) o.seed = uint32_t(time(nullptr));
    datenort_betreten(o);
    takt_starten(o.max_time);
    pc_anschliessen(*o.seed);
    if (o.headless || !traegerbau) {
        backend_setzen(backend_headless(o));
    } else {
        std::unique_ptr<Traeger> t = traegerbau(o);
        if (!t) throw ProgrammEnde{2};
        backend_setzen(antrieb(std::move(t), o));
    }
    soundkarte_einbauen(o);
}

void maschine_atmen() {
    anforderung_pruefen();
    backend().atmen();
}

bool maschine_beenden() {
    takt_starten(std::nullopt);
    soundkarte_ausbauen();
    // Asked while the backend still exists, but returned only at the end, so that an unfinished
    // file does not cut the shutdown short.
    const bool fertig = backend().ton_schliessen();
    backend_setzen(nullptr);
    pc_abschliessen();
    signale_freigeben();
    return fertig;
}
