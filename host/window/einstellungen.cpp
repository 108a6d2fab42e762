#include "host/window/einstellungen.h"

#include <cstdio>
#include <cstdlib>

#include "common/xdg.h"
#include "host/audio/lautstaerke.h"

namespace {

std::string pfad;
Einstellungen anfang, jetzt;  // the window (and the volume) as it opened, and as it is
bool geladen = false, fenster_gesehen = false;

}  // namespace

std::string einstellungen_pfad() {
    const std::string ordner = xdg_ordner("XDG_CONFIG_HOME", ".config");
    return ordner.empty() ? "" : ordner + "/zelmor/zelmor.ini";
}

std::optional<Sprache> einstellungen_sprache() {
    Einstellungen e;
    const std::string p = einstellungen_pfad();
    if (!p.empty()) einstellungen_lesen(p, e);
    return e.sprache;
}

void einstellungen_laden(Optionen& o) {
    geladen = true;
    fenster_gesehen = false;
    pfad = einstellungen_pfad();
    if (pfad.empty()) {
        std::fprintf(stderr, "zelmor: no home folder, so the settings are not kept\n");
        return;
    }
    Einstellungen gelesen;
    std::string w = einstellungen_lesen(pfad, gelesen);
    if (!w.empty()) std::fprintf(stderr, "zelmor: %s\n", w.c_str());
    if (!o.scale_gegeben && gelesen.breite && gelesen.hoehe) {
        o.fenster_breite = gelesen.breite;
        o.fenster_hoehe = gelesen.hoehe;
    }
    if (gelesen.x && gelesen.y) {
        o.fenster_x = gelesen.x;
        o.fenster_y = gelesen.y;
    }
    if (!o.fullscreen && gelesen.vollbild) o.fullscreen = *gelesen.vollbild;
    if (!o.volume) o.volume = gelesen.lautstaerke;
}

void einstellungen_anfang(bool vollbild, int x, int y, int breite, int hoehe) {
    fenster_gesehen = true;
    anfang = {breite, hoehe, x, y, vollbild, lautstaerke()};
    jetzt = anfang;
}

void einstellungen_fenster(bool vollbild, int x, int y, int breite, int hoehe) {
    jetzt.vollbild = vollbild;
    if (vollbild) return;
    jetzt.x = x;
    jetzt.y = y;
    jetzt.breite = breite;
    jetzt.hoehe = hoehe;
}

void einstellungen_sichern() {
    if (!geladen || !fenster_gesehen || pfad.empty()) return;
    geladen = false;
    jetzt.lautstaerke = lautstaerke();
    // Only what the player changed; the command line's choices are not kept.
    Einstellungen neu;
    if (jetzt.breite != anfang.breite || jetzt.hoehe != anfang.hoehe) {
        neu.breite = jetzt.breite;
        neu.hoehe = jetzt.hoehe;
    }
    if (jetzt.x != anfang.x || jetzt.y != anfang.y) {
        neu.x = jetzt.x;
        neu.y = jetzt.y;
    }
    if (jetzt.vollbild != anfang.vollbild) neu.vollbild = jetzt.vollbild;
    if (jetzt.lautstaerke != anfang.lautstaerke) neu.lautstaerke = jetzt.lautstaerke;
    if (neu == Einstellungen{}) return;
    // Laid over the file as it is now: what the player wrote into it
    // meanwhile stays.
    std::string w = einstellungen_schreiben(pfad, neu);
    if (!w.empty()) std::fprintf(stderr, "zelmor: %s\n", w.c_str());
}
