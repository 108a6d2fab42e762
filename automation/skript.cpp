#include "automation/skript.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <deque>
#include <optional>
#include <sstream>
#include <vector>

#include "automation/skriptquelle.h"
#include "host/bildschirmfoto.h"
#include "host/eingabe.h"
#include "host/maschine.h"
#include "host/spielkunde.h"
#include "host/steuerung.h"
#include "host/tasten.h"
#include "host/zahl.h"
#include "pc/ende.h"
#include "pc/video.h"

namespace {

enum class Art { warten, bewegen, druecken, loslassen, bis, bild, taste, zustand, ende };

struct Befehl {
    Art art;
    uint64_t zahl = 0;      // ms, or button bits
    int16_t x = 0, y = 0;
    uint32_t schirme = 0;   // until: bit n for the screen named schirm_woerter[n]
    std::string datei;
    Taste taste = Taste::esc;
    int zeile = 0;
};

// The bit of the screen named so, 0 for no screen.
uint32_t schirm_bit(const std::string& name) {
    const auto woerter = spielkunde().schirm_woerter;
    for (size_t i = 0; i < woerter.size() && i < 32; ++i)
        if (name == woerter[i]) return 1u << i;
    return 0;
}

// A number of a command, 0..grenze.
bool zahl(const std::string& s, int64_t grenze, uint64_t& wert) {
    auto z = zahl_lesen(s, 0, grenze);
    if (z) wert = uint64_t(*z);
    return z.has_value();
}

// Parses one line into zero or more commands; false on a bad line.
bool zeile_lesen(std::string text, int nr, std::vector<Befehl>& aus) {
    if (auto k = text.find('#'); k != std::string::npos) text.erase(k);
    std::istringstream in(text);
    std::vector<std::string> w;
    for (std::string s; in >> s;) w.push_back(s);
    if (w.empty()) return true;
    const std::string& c = w[0];
    auto b = [&](Art a) { Befehl x{a}; x.zeile = nr; return x; };
    uint64_t v1, v2;
    if (c == "wait" && w.size() == 2 && zahl(w[1], 86400000, v1)) {
        auto x = b(Art::warten); x.zahl = v1; aus.push_back(x);
    } else if ((c == "move" || c == "click") && w.size() == 3 && zahl(w[1], vga_breite - 1, v1) &&
               zahl(w[2], vga_hoehe - 1, v2)) {
        auto m = b(Art::bewegen); m.x = int16_t(v1); m.y = int16_t(v2); aus.push_back(m);
        if (c == "click") {
            auto p = b(Art::druecken); p.zahl = 1; aus.push_back(p);
            auto wt = b(Art::warten); wt.zahl = 50;
            aus.push_back(wt);
            aus.push_back(b(Art::loslassen));
            aus.push_back(wt);
        }
    } else if (c == "press" && w.size() <= 2) {
        auto p = b(Art::druecken);
        std::string knopf = w.size() == 2 ? w[1] : "left";
        p.zahl = knopf == "left" ? 1 : knopf == "right" ? 2 : knopf == "middle" ? 4 : 0;
        if (!p.zahl) return false;
        aus.push_back(p);
    } else if (c == "release" && w.size() == 1) {
        aus.push_back(b(Art::loslassen));
    } else if (c == "until" && (w.size() == 2 || w.size() == 3)) {
        auto u = b(Art::bis);
        u.zahl = 60000;
        if (w.size() == 3 && !zahl(w[2], 86400000, u.zahl)) return false;
        // Every name between the bars must be a screen, the last one too.
        for (size_t von = 0;;) {
            size_t bis = w[1].find('|', von);
            uint32_t bit = schirm_bit(w[1].substr(von, bis - von));
            if (!bit) return false;
            u.schirme |= bit;
            if (bis == std::string::npos) break;
            von = bis + 1;
        }
        aus.push_back(u);
    } else if (c == "shot" && w.size() == 2 && dateiname_gut(w[1])) {
        auto s = b(Art::bild); s.datei = w[1]; aus.push_back(s);
    } else if (c == "key" && w.size() == 2 && taste_namens(w[1])) {
        auto k = b(Art::taste); k.taste = *taste_namens(w[1]); aus.push_back(k);
    } else if (c == "state" && w.size() == 1) {
        aus.push_back(b(Art::zustand));
    } else if (c == "quit" && w.size() == 1) {
        aus.push_back(b(Art::ende));
    } else {
        return false;
    }
    return true;
}

// At most 80 characters of a line, with control and non-ASCII bytes shown
// escaped, so that nothing of it can act on the terminal.
std::string zeigbar(const std::string& text) {
    std::string aus;
    for (unsigned char c : text) {
        char teil[8] = {char(c), 0};
        if (c == '\\')
            std::strcpy(teil, "\\\\");
        else if (c < 0x20 || c >= 0x7F)
            std::snprintf(teil, sizeof teil, "\\x%02X", c);
        if (aus.size() + std::strlen(teil) > 80) return aus + "...";
        aus += teil;
    }
    return aus;
}

[[noreturn]] void schlechte_zeile(int nr, const char* warum, const std::string& text) {
    std::fprintf(stderr, "zelmor: script line %d: %s \"%s\"\n", nr, warum, zeigbar(text).c_str());
    throw ProgrammEnde{2};
}

bool laeuft = false;     // commands are left, or lines to come
bool vom_strom = false;  // lines are taken as the program gets to them
std::string quelle;
std::deque<Befehl> befehle;
int zeilen_nr = 0;
uint64_t warten_bis = 0;
std::optional<Befehl> bis_befehl;
uint64_t bis_grenze = 0;

[[noreturn]] void nicht_lesbar(const std::string& warum) {
    std::fprintf(stderr, "zelmor: cannot read script %s: %s\n", quelle.c_str(), warum.c_str());
    throw ProgrammEnde{2};
}

// One line read into commands; a bad line ends the program.
void annehmen(const Skriptzeile& z, std::vector<Befehl>& aus) {
    ++zeilen_nr;
    if (z.art == Skriptzeile::fehler) nicht_lesbar(z.text);
    if (z.art == Skriptzeile::zu_lang) schlechte_zeile(zeilen_nr, "longer than 4096 bytes:", z.text);
    if (!zeile_lesen(z.text, zeilen_nr, aus)) schlechte_zeile(zeilen_nr, "cannot do", z.text);
}

// Next command, reading a stream as far as needed. nullopt: none yet
// (wait and ask again) or, with laeuft cleared, the end of the script.
std::optional<Befehl> naechster(bool blockieren) {
    while (befehle.empty()) {
        if (!vom_strom) {
            laeuft = false;
            return std::nullopt;
        }
        // On a clock that stands still nothing happens until the next line
        // comes; a signal or the wall-clock limit still ends the program
        // meanwhile.
        Skriptzeile z = quelle_lesen(0);
        while (blockieren && z.art == Skriptzeile::noch_nicht && !ende_steht_an()) z = quelle_lesen(20);
        if (z.art == Skriptzeile::noch_nicht) return std::nullopt;
        if (z.art == Skriptzeile::ende) {
            laeuft = false;
            return std::nullopt;
        }
        std::vector<Befehl> neu;
        annehmen(z, neu);
        befehle.insert(befehle.end(), neu.begin(), neu.end());
    }
    Befehl b = befehle.front();
    befehle.pop_front();
    return b;
}

const char* schirm_name() {
    const Spielkunde& k = spielkunde();
    return k.schirm_woerter[size_t(k.schirm())];
}

// A `state` line: the machine's time, the screen, the game's fields.
std::string zustand_zeile(uint64_t now) {
    std::string s = "{\"t\":" + std::to_string(now / 1000) + ",\"screen\":\"" + schirm_name() + '"';
    if (std::string felder = spielkunde().zustand(); !felder.empty()) s += ',' + felder;
    return s + '}';
}

void ausfuehren(const Befehl& b, uint64_t now) {
    switch (b.art) {
    case Art::warten: warten_bis = now + b.zahl * 1000; break;
    case Art::bewegen: eingabe_bewegen(now, b.x, b.y); break;
    case Art::druecken: eingabe_druecken(now, uint16_t(b.zahl)); break;
    case Art::loslassen: eingabe_loslassen(now, alle_knoepfe); break;
    case Art::bis: bis_befehl = b; bis_grenze = now + b.zahl * 1000; break;
    case Art::bild:
        if (!bild_speichern(b.datei)) throw ProgrammEnde{4};
        break;
    case Art::taste: taste_druecken(b.taste); break;
    case Art::zustand:
        std::printf("%s\n", zustand_zeile(now).c_str());
        std::fflush(stdout);
        break;
    case Art::ende: throw ProgrammEnde{0};
    }
}

bool bis_erfuellt() { return bis_befehl->schirme >> spielkunde().schirm() & 1; }

Steuerschritt schritt(uint64_t now, bool uhr_steht) {
    while (laeuft) {
        if (warten_bis > now) return {warten_bis};
        if (bis_befehl) {
            if (bis_erfuellt()) {
                bis_befehl.reset();
                continue;
            } else if (now >= bis_grenze) {
                std::fprintf(stderr, "zelmor: script line %d: the screen did not come within %llu ms (now: %s)\n",
                             bis_befehl->zeile, (unsigned long long)bis_befehl->zahl, schirm_name());
                throw ProgrammEnde{3};
            } else {
                return {bis_grenze};
            }
        }
        auto b = naechster(uhr_steht);
        if (!b) {
            if (laeuft) return {now + 5000};  // a stream has nothing yet
            break;
        }
        ausfuehren(*b, now);
    }
    return {UINT64_MAX, true};
}

}  // namespace

void skript_starten(const std::string& pfad) {
    befehle.clear();
    zeilen_nr = 0;
    warten_bis = 0;
    bis_befehl.reset();
    quelle = pfad == "-" ? "from standard input" : pfad;
    std::string warum;
    if (!quelle_oeffnen(pfad, warum)) nicht_lesbar(warum);
    vom_strom = !quelle_ist_datei();
    if (!vom_strom) {
        // A file is checked whole: a bad line ends the program before anything runs.
        std::vector<Befehl> alle;
        for (Skriptzeile z; (z = quelle_lesen(0)).art != Skriptzeile::ende;) annehmen(z, alle);
        befehle.assign(alle.begin(), alle.end());
        quelle_schliessen();
    }
    laeuft = true;
    steuerung_setzen(schritt);
}

void skript_beenden() {
    steuerung_setzen(nullptr);
    quelle_schliessen();
    laeuft = false;
    befehle.clear();
    bis_befehl.reset();
}
