// The desktop program: a window (SDL2) and its settings file.
#include "host/window/einstellungen.h"
#include "host/window/fenster.h"
#include "netz/leitung_mosquitto.h"
#include "ziel.h"

void ziel_vorbereiten(Optionen& o) {
    // The language: the command line's for this run, else the one the
    // settings file names (read only by runs with a window), else German.
    if (!o.sprache && !o.headless) o.sprache = einstellungen_sprache();
}

std::unique_ptr<Traeger> ziel_traeger(const Optionen& o) { return fenster_oeffnen(o); }

std::unique_ptr<Leitung> ziel_leitung(const std::string& url, std::string& fehler) {
    return leitung_mosquitto(url, fehler);
}

Ablage ziel_ablage() { return ablage_ordner(ablage_standardordner()); }

int ziel_ende(int code) { return code; }
