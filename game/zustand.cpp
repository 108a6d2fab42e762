#include "game/zustand.h"

#include <iterator>

#include "game/regeln.h"
#include "game/spielbild.h"
#include "media/maus.h"
#include "music/cmftreiber.h"
#include "music/zelsnd.h"

namespace {

Schirm gesetzt = Schirm::text;

void feld(std::string& s, const char* name, long wert) {
    s += ",\"";
    s += name;
    s += "\":";
    s += std::to_string(wert);
}

void zahlen(std::string& s, const auto& werte) {
    s += '[';
    for (size_t k = 0; k < std::size(werte); ++k) {
        if (k) s += ',';
        s += std::to_string(werte[k]);
    }
    s += ']';
}

void liste(std::string& s, const char* name, const auto& werte) {
    s += ",\"";
    s += name;
    s += "\":";
    zahlen(s, werte);
}

std::string brett() {
    std::string s = "\"feld1\":[";
    for (int c = 0; c < 12; ++c) {
        if (c) s += ',';
        zahlen(s, feld1[c]);
    }
    return s + "]";
}

}  // namespace

void schirm(Schirm s) { gesetzt = s; }
Schirm schirm_gesetzt() { return gesetzt; }

std::string spiel_zustand() {
    std::string s = brett();
    feld(s, "spalte", spalte);
    feld(s, "zeile", zeile);
    feld(s, "ri", ri);
    feld(s, "dran", dran);
    liste(s, "punkte", punkte);
    feld(s, "atari", atari);
    feld(s, "schwach", schwach);
    liste(s, "menu", menu);
    feld(s, "gespielt", gespielt);
    feld(s, "zufall", zufall);
    feld(s, "screennr", screennr);
    feld(s, "zbild", zbild);
    feld(s, "soundon", soundon);
    feld(s, "cmfdriver_ok", cmfdriver_ok);
    feld(s, "cmf_status", cmf_status_lesen());
    feld(s, "mx", mx);
    feld(s, "my", my);
    return s;
}

std::string spiel_pruefstand() {
    std::string s = brett();
    liste(s, "punkte", punkte);
    return s;
}
