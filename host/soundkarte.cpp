#include "host/soundkarte.h"

#include <cstdio>
#include <cstdlib>

#include "fm/fmtreiber.h"
#include "host/audio/lautstaerke.h"
#include "host/backend.h"

void soundkarte_einbauen(Optionen& o) {
    musik_da_setzen(false);
    if (o.nosound) {
        unsetenv("BLASTER");
    } else if (backend().ton_oeffnen()) {
        fm_installieren();
        musik_da_setzen(true);
        setenv("BLASTER", "A220 I5 D1 T4", 0);
    } else {
        std::fprintf(stderr, "zelmor: no audio device, playing without music\n");
        o.nosound = true;
    }
}

void soundkarte_ausbauen() { fm_entfernen(); }
