#include "host/tasten.h"

#include <sys/stat.h>

#include <cstdio>
#include <iterator>

#include "host/audio/lautstaerke.h"
#include "host/aufnahme.h"
#include "host/bildschirmfoto.h"
#include "host/eingabe.h"
#include "pc/uhr.h"

namespace {

constexpr uint64_t meldedauer_ms = 2000;
constexpr int lautstaerke_schritt = 10;

int vollbild_wechsel = 0;
std::string meldung;
bool meldung_neu = false;
uint64_t meldung_seit = 0;

void melden(std::string text) {
    meldung = std::move(text);
    meldung_neu = true;
}

// M, + and -, said in the title; without any music there is nothing to set.
void lautstaerke_taste(Taste t) {
    if (!musik_da()) return melden("no music");
    if (t == Taste::m)
        stumm_umschalten();
    else
        lautstaerke_setzen(lautstaerke() + (t == Taste::plus ? lautstaerke_schritt : -lautstaerke_schritt));
    melden(stumm() ? "muted" : "volume " + std::to_string(lautstaerke()) + "%");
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
            melden(name);
        } else {
            melden(std::string("cannot save ") + name);
        }
        return;
    }
    std::fprintf(stderr, "zelmor: no free screenshot name in %s\n", fotoordner().c_str());
    melden("no free screenshot name");
}

constexpr const char* tasten_woerter[] = {"esc", "space", "m", "plus", "minus", "f11", "f12"};
static_assert(std::size(tasten_woerter) == size_t(Taste::f12) + 1);

}  // namespace

std::optional<Taste> taste_namens(const std::string& name) {
    for (size_t i = 0; i < std::size(tasten_woerter); ++i)
        if (name == tasten_woerter[i]) return Taste(i);
    return std::nullopt;
}

const char* taste_wort(Taste t) { return tasten_woerter[size_t(t)]; }

void taste_druecken(Taste t, bool foto) {
    // Esc and Space reach the game as what they stand for, the input queue
    // records that; the others act on the port alone.
    if (t != Taste::esc && t != Taste::space) aufnahme_taste(t);
    switch (t) {
    case Taste::esc:
    case Taste::space: eingabe_taste(uhr_us(), t); break;
    case Taste::m:
    case Taste::plus:
    case Taste::minus: lautstaerke_taste(t); break;
    case Taste::f11: ++vollbild_wechsel; break;
    case Taste::f12:
        if (foto) bildschirmfoto();
        break;
    }
}

bool vollbild_wechsel_abholen() {
    if (vollbild_wechsel == 0) return false;
    --vollbild_wechsel;
    return true;
}

bool fenstertitel(uint64_t jetzt, std::string& titel) {
    if (meldung_neu) {
        meldung_seit = jetzt;
        meldung_neu = false;
    }
    bool mit = !meldung.empty() && jetzt - meldung_seit < meldedauer_ms;
    if (!mit && titel == "ZELMOR") return false;
    std::string soll = mit ? "ZELMOR - " + meldung : "ZELMOR";
    if (soll == titel) return false;
    titel = soll;
    return true;
}

void tasten_zuruecksetzen() {
    vollbild_wechsel = 0;
    meldung.clear();
    meldung_neu = false;
}
