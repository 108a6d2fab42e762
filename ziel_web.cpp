// The web page: the page's backend, the data sets preloaded with it, and
// a clear refusal of what a page cannot do.
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>

#include "host/web/seite.h"
#include "netz/seite/ablage_seite.h"
#include "netz/seite/leitung_seite.h"
#include "pc/ende.h"
#include "ziel.h"

namespace {

[[noreturn]] void geht_nicht(const char* was) {
    std::fprintf(stderr, "zelmor: %s is not available in the web page\n", was);
    throw ProgrammEnde{2};
}

}  // namespace

void ziel_vorbereiten(Optionen& o) {
    // Emscripten starts with umask 0777: every file written would have mode 0.
    umask(022);
    // The page has no signals for a watchdog and no standard input to read.
    if (o.max_wall) geht_nicht("--max-wall");
    if (o.script == "-") geht_nicht("--script - (standard input)");
    setenv("ZELMOR_DATA", ZELMOR_WEB_DATEN, 0);
    // F12's pictures wait here to be downloaded.
    if (o.shots.empty()) {
        mkdir(ZELMOR_WEB_FOTOS, 0755);
        o.shots = ZELMOR_WEB_FOTOS;
    }
}

std::unique_ptr<Traeger> ziel_traeger(const Optionen& o) { return seite_oeffnen(o); }

std::unique_ptr<Leitung> ziel_leitung(const std::string& url, std::string& fehler) { return leitung_seite(url, fehler); }

Ablage ziel_ablage() { return ablage_seite(); }

// Emscripten forgets main's value once the program has waited for the
// browser: exit says it, and the page shows the end.
int ziel_ende(int code) {
    std::fprintf(stderr, "zelmor: exit %d\n", code);
    std::exit(code);
}
