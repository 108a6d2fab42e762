#include "game/zustand.h"

#include "game/regeln.h"
#include "game/spielbild.h"
#include "media/maus.h"
#include "music/cmftreiber.h"
#include "music/zelsnd.h"

namespace {

void feld(std::string& s, const char* name, long wert) {
    s += ",\"";
    s += name;
    s += "\":" + std::to_string(wert);
}

template <typename T, size_t N>
void liste(std::string& s, const char* name, const T (&werte)[N]) {
    s += ",\"";
    s += name;
    s += "\":[";
    for (size_t k = 0; k < N; ++k) s += (k ? "," : "") + std::to_string(werte[k]);
    s += "]";
}

}  // namespace

std::string spiel_zustand() {
    std::string s = "\"feld1\":[";
    for (int c = 0; c < 12; ++c) {
        s += c ? ",[" : "[";
        for (int r = 0; r < 12; ++r) s += (r ? "," : "") + std::to_string(feld1[c][r]);
        s += "]";
    }
    s += "]";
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
