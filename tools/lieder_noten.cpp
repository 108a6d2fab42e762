// The note notation the arrangements are written in.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <sstream>

#include "tools/lieder.h"

namespace {

// "C#4" -> 61; -1 when the text is no pitch.
int taste_lesen(const std::string& t) {
    static const int stufe[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (t.size() < 2 || t[0] < 'A' || t[0] > 'G') return -1;
    int taste = stufe[t[0] - 'A'];
    size_t i = 1;
    if (t[i] == '#') taste++, i++;
    else if (t[i] == 'b') taste--, i++;
    if (i + 1 != t.size() || !std::isdigit(static_cast<unsigned char>(t[i]))) return -1;
    return taste + 12 * (t[i] - '0' + 1);
}

// "q." -> ticks of a dotted quarter; 0 when the length does not divide.
uint32_t laenge_lesen(const std::string& t, uint32_t viertel) {
    if (t.empty() || t.size() > 2 || (t.size() == 2 && t[1] != '.')) return 0;
    uint32_t zaehler, nenner;
    switch (t[0]) {
        case 'w': zaehler = 4, nenner = 1; break;
        case 'h': zaehler = 2, nenner = 1; break;
        case 'q': zaehler = 1, nenner = 1; break;
        case 'e': zaehler = 1, nenner = 2; break;
        case 's': zaehler = 1, nenner = 4; break;
        default: return 0;
    }
    if (t.size() == 2) zaehler *= 3, nenner *= 2;
    if (viertel * zaehler % nenner) return 0;
    return viertel * zaehler / nenner;
}

}  // namespace

uint32_t stimme(Lied& lied, uint8_t kanal, uint32_t start, uint32_t takt, const char* text,
                int gate, int transponieren) {
    const size_t vorher = lied.noten.size();
    auto fehler = [&] {
        lied.noten.resize(vorher);
        lied.fehler = true;
        return 0u;
    };
    uint32_t zeit = start, takt_anfang = start;
    // A tied note ('~' at its end) waits here until the note that ends it.
    std::vector<int> gebunden;
    uint32_t bindung_start = 0;

    std::istringstream woerter(text);
    std::string wort;
    while (woerter >> wort) {
        if (wort == "|") {
            if (zeit - takt_anfang != takt) return fehler();
            takt_anfang = zeit;
            continue;
        }
        bool bindet = wort.back() == '~';
        if (bindet) wort.pop_back();
        size_t ende_tasten = wort.find_first_of("whqes", wort[0] == 'r' ? 1 : 0);
        if (ende_tasten == std::string::npos || ende_tasten == 0) return fehler();
        uint32_t dauer = laenge_lesen(wort.substr(ende_tasten), lied.ticks_viertel);
        if (dauer == 0) return fehler();

        std::vector<int> tasten;
        if (wort[0] == 'r') {
            if (ende_tasten != 1 || bindet) return fehler();
        } else {
            std::istringstream teile(wort.substr(0, ende_tasten));
            std::string teil;
            while (std::getline(teile, teil, '+')) {
                int t = taste_lesen(teil);
                if (t < 0 || t + transponieren < 0 || t + transponieren > 127) return fehler();
                tasten.push_back(t + transponieren);
            }
        }
        if (!gebunden.empty() && tasten != gebunden) return fehler();
        if (gebunden.empty()) bindung_start = zeit;
        zeit += dauer;
        if (bindet) {
            gebunden = tasten;
            continue;
        }
        gebunden.clear();
        const uint32_t klingt = std::max(1u, (zeit - bindung_start) * uint32_t(gate) / 100);
        for (int t : tasten) lied.noten.push_back({bindung_start, klingt, kanal, uint8_t(t), 100});
    }
    if (!gebunden.empty() || (zeit != takt_anfang && zeit - takt_anfang != takt) || zeit == start)
        return fehler();
    return zeit;
}

uint32_t trommel(Lied& lied, uint8_t kanal, uint8_t taste, uint32_t start, const char* muster,
                 int mal) {
    const uint32_t schritt = lied.ticks_viertel / 4;
    if (muster[std::strspn(muster, "Xxo. |")] != 0) {
        lied.fehler = true;
        return 0;
    }
    uint32_t zeit = start;
    for (int m = 0; m < mal; ++m)
        for (const char* c = muster; *c; ++c) {
            uint8_t staerke = *c == 'X' ? 127 : *c == 'x' ? 72 : *c == 'o' ? 40 : 0;
            if (staerke) lied.noten.push_back({zeit, schritt, kanal, taste, staerke});
            if (*c != ' ' && *c != '|') zeit += schritt;
        }
    return zeit;
}

uint32_t anschlagen(Lied& lied, uint8_t kanal, uint32_t von, uint32_t takt, const char* akkorde,
                    uint32_t raster, const char* muster, int gate) {
    Lied satz;
    satz.ticks_viertel = lied.ticks_viertel;
    const uint32_t bis = stimme(satz, kanal, von, takt, akkorde, 100);
    const size_t schritte = std::strlen(muster);
    if (bis == 0 || schritte == 0 || raster == 0 || muster[std::strspn(muster, "x.")] != 0) {
        lied.fehler = true;
        return 0;
    }
    const uint32_t klingt = std::max(1u, raster * uint32_t(gate) / 100);
    for (uint32_t zeit = von, i = 0; zeit < bis; zeit += raster, i = (i + 1) % schritte) {
        if (muster[i] != 'x') continue;
        for (const Note& n : satz.noten)
            if (n.start <= zeit && zeit < n.start + n.dauer)
                lied.noten.push_back({zeit, klingt, kanal, n.taste, n.staerke});
    }
    return bis;
}
