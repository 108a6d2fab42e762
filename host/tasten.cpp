#include "host/tasten.h"

#include <sys/stat.h>

#include <cstdio>

#include "host/audio/lautstaerke.h"
#include "host/backend.h"
#include "host/bildschirmfoto.h"

namespace {

constexpr int lautstaerke_schritt = 10;

// M, + and -; without any music there is nothing to set.
void lautstaerke_taste(Taste t) {
    if (!musik_da()) return backend().melden("no music");
    if (t == Taste::m)
        stumm_umschalten();
    else
        lautstaerke_setzen(lautstaerke() + (t == Taste::plus ? lautstaerke_schritt : -lautstaerke_schritt));
    backend().lautstaerke_geaendert();
    backend().melden(stumm() ? "muted" : "volume " + std::to_string(lautstaerke()) + "%");
}

// F12: the picture into the next free zelmor-NNNN.png of the shots folder.
// A player's key: a failure is said (title, standard error), the game goes on.
void bildschirmfoto() {
    for (int n = 1; n < 10000; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "zelmor-%04d.png", n);
        std::string pfad = fotopfad(name);
        struct stat st;
        if (stat(pfad.c_str(), &st) == 0) continue;
        if (bild_speichern(name)) {
            std::printf("%s\n", pfad.c_str());
            std::fflush(stdout);
            backend().melden(name);
            backend().bild_gespeichert(pfad, name);
        } else {
            backend().melden(std::string("cannot save ") + name);
        }
        return;
    }
    std::fprintf(stderr, "zelmor: no free screenshot name in %s\n", fotoordner().c_str());
    backend().melden("no free screenshot name");
}

}  // namespace

void tasten_wirken(Taste t, bool foto) {
    switch (t) {
    case Taste::m:
    case Taste::plus:
    case Taste::minus: lautstaerke_taste(t); break;
    case Taste::f11: backend().vollbild_wechseln(); break;
    case Taste::f12:
        if (foto) bildschirmfoto();
        break;
    // Clicks, which the input owner makes of them.
    case Taste::esc:
    case Taste::space: break;
    }
}
