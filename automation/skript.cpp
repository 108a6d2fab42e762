#include "automation/skript.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "automation/skriptquelle.h"
#include "host/bildschirmfoto.h"
#include "host/eingabe.h"
#include "host/maschine.h"
#include "host/signale.h"
#include "host/skripttext.h"
#include "host/spielkunde.h"
#include "host/steuerung.h"
#include "host/tasten.h"
#include "host/zahl.h"
#include "host/zeigbar.h"
#include "pc/ende.h"
#include "pc/uhr.h"
#include "pc/video.h"

namespace {

// The field order of a check is kept: its first differing field is named.
using Json = nlohmann::ordered_json;

enum class Art : uint8_t { warten, bewegen, klick, druecken, loslassen, bis, bild, taste, zustand, pruefen, ende };

// One command in 16 bytes, so that a checked script of millions of lines
// stays small.
struct Befehl {
    Art art;
    uint8_t klein = 0;  // button bits, or the key
    uint32_t zeile = 0;
    // wait: microseconds; move, click: x, and y from bit 16; until: its
    // milliseconds, and from bit 32 the screens (bit n for the one named
    // schirm_woerter[n]); shot, check: where its text begins in texte.
    uint64_t zahl = 0;
};
static_assert(sizeof(Befehl) == 16);

constexpr uint64_t klick_us = 50000;
constexpr std::string_view leer = " \t\n\v\f\r";
// Commands in a row that take no machine time, between two breaths.
constexpr uint32_t atemzug = 256;

bool laeuft = false;     // commands are left, or lines to come
bool vom_strom = false;  // lines are taken as the program gets to them
bool aufnahme = false;   // a recording (--replay)
bool aufnahme_fotos = false;  // its F12 saves pictures again (--shots)
uint32_t ohne_zeit = 0;  // commands since the last breath
std::string quelle;
std::deque<Befehl> befehle;
std::string texte;       // the texts of shots and checks, each ended by a 0 byte
uint32_t zeilen_nr = 0;
uint64_t warten_bis = 0;
std::optional<Befehl> bis_befehl;
uint64_t bis_grenze = 0;
std::set<std::string, std::less<>> feldnamen;  // of a state line

int16_t punkt_x(const Befehl& b) { return int16_t(b.zahl & 0xFFFF); }
int16_t punkt_y(const Befehl& b) { return int16_t(b.zahl >> 16 & 0xFFFF); }
const char* text(const Befehl& b) { return texte.c_str() + b.zahl; }

// Long runs of commands that take no time still let the end come, and a
// host in real time its turn.
void atmen() {
    if (++ohne_zeit % atemzug == 0) maschine_atmen();
}

uint64_t text_ablegen(const std::string& t) {
    uint64_t wo = texte.size();
    texte += t;
    texte += '\0';
    return wo;
}

// The bit of the screen named so, 0 for no screen.
uint32_t schirm_bit(std::string_view name) {
    const auto woerter = spielkunde().schirm_woerter;
    for (size_t i = 0; i < woerter.size() && i < 32; ++i)
        if (name == woerter[i]) return 1u << i;
    return 0;
}

const char* schirm_name() {
    const Spielkunde& k = spielkunde();
    return k.schirm_woerter[size_t(k.schirm())];
}

// A `state` line: the machine's time, the screen, the game's fields.
std::string zustand_zeile(uint64_t now) { return ::zustand_zeile(now, spielkunde().zustand()); }

std::optional<uint64_t> zahl(std::string_view s, int64_t grenze) {
    auto z = zahl_lesen(s, 0, grenze);
    return z ? std::optional(uint64_t(*z)) : std::nullopt;
}

// A value a state line can hold: whole numbers and texts, in lists of any depth.
bool zustandswert(const Json& j) {
    if (!j.is_array()) return j.is_number_integer() || j.is_string();
    for (const Json& e : j)
        if (!zustandswert(e)) return false;
    return true;
}

// What the JSON parser says is wrong, without its number and place.
std::string json_fehler(const Json::parse_error& e) {
    std::string_view w = e.what();
    if (size_t p = w.find(" - "); p != std::string_view::npos)
        w.remove_prefix(p + 3);
    else if (size_t q = w.find(": "); q != std::string_view::npos)
        w.remove_prefix(q + 2);
    return zeigbar(w);
}

// `check`'s JSON, which begins at column spalte (from 0) of its line: an
// object of fields that a state line has. What is wrong in warum.
std::optional<uint64_t> pruefung_lesen(std::string_view json, size_t spalte, std::string& warum) {
    if (feldnamen.empty()) {
        const Json zustand = Json::parse(zustand_zeile(uhr_us()));
        for (const auto& [name, wert] : zustand.items()) feldnamen.insert(name);
    }
    Json j;
    if (json.find_first_not_of(leer) == std::string_view::npos) {
        warum = "check takes a JSON object of a state line's fields";
        return std::nullopt;
    }
    try {
        j = Json::parse(json.begin(), json.end());
    } catch (const Json::parse_error& e) {
        warum = "check: not JSON at column " + std::to_string(spalte + e.byte) + ": " + json_fehler(e);
        return std::nullopt;
    }
    if (!j.is_object() || j.empty()) {
        warum = "check takes a JSON object of a state line's fields, not " + zeigbar(j.dump(), 40);
        return std::nullopt;
    }
    for (const auto& [name, wert] : j.items()) {
        if (!feldnamen.contains(name))
            warum = "check: a state line has no field \"" + zeigbar(name, 40) + '"';
        else if (!zustandswert(wert))
            warum = "check: " + name + " cannot be " + zeigbar(wert.dump(), 40) +
                    ": a state line holds whole numbers, texts and lists of them";
        if (!warum.empty()) return std::nullopt;
    }
    return text_ablegen(j.dump(-1, ' ', true));
}

// The screens' names, for what `until` takes.
std::string schirmliste() {
    std::string s;
    for (const char* w : spielkunde().schirm_woerter) s += std::string(s.empty() ? "" : ", ") + w;
    return s;
}

// Parses one line into a command, or none for a blank one; false on a bad
// line, with what is wrong in warum where more can be said than that.
bool zeile_lesen(std::string_view text, std::optional<Befehl>& aus, std::string& warum) {
    if (auto k = text.find('#'); k != std::string_view::npos) text = text.substr(0, k);
    std::string_view w[4], rest;
    size_t n = 0;
    for (size_t p = text.find_first_not_of(leer); p != std::string_view::npos && n < 4;
         p = text.find_first_not_of(leer, p)) {
        const size_t e = std::min(text.find_first_of(leer, p), text.size());
        w[n++] = text.substr(p, e - p);
        if (n == 1) rest = text.substr(e);
        p = e;
    }
    if (n == 0) return true;
    const std::string_view c = w[0];
    Befehl b{Art::ende, 0, zeilen_nr};
    if (c == befehl::pruefen) {
        auto t = pruefung_lesen(rest, size_t(rest.data() - text.data()), warum);
        if (!t) return false;
        b = {Art::pruefen, 0, zeilen_nr, *t};
    } else if (n == 4) {
        return false;
    } else if (c == befehl::warten && n == 2) {
        auto us = dauer_lesen(w[1]);
        if (!us) {
            warum = "wait takes milliseconds 0.." + std::to_string(skript_tag_ms) + ", with at most three decimals, not \"" + zeigbar(w[1], 40) + '"';
            return false;
        }
        b = {Art::warten, 0, zeilen_nr, *us};
    } else if ((c == befehl::bewegen || c == befehl::klick) && n == 3) {
        auto x = zahl(w[1], vga_breite - 1), y = zahl(w[2], vga_hoehe - 1);
        if (!x || !y) return false;
        b = {c == befehl::bewegen ? Art::bewegen : Art::klick, 0, zeilen_nr, *x | *y << 16};
    } else if (c == befehl::druecken && n <= 2) {
        b = {Art::druecken, n == 2 ? knopf_bits(w[1]) : uint8_t(1), zeilen_nr};
        if (!b.klein) return false;
    } else if (c == befehl::loslassen && n <= 2) {
        b = {Art::loslassen, n == 2 ? knopf_bits(w[1]) : uint8_t(alle_knoepfe), zeilen_nr};
        if (!b.klein) return false;
    } else if (c == befehl::bis && n >= 2) {
        auto ms = n == 3 ? zahl(w[2], skript_tag_ms) : std::optional<uint64_t>(60000);
        if (!ms) {
            warum = "until's time is milliseconds 0.." + std::to_string(skript_tag_ms) + ", not \"" + zeigbar(w[2], 40) + '"';
            return false;
        }
        // Every name between the bars must be a screen, the last one too.
        uint64_t schirme = 0;
        for (size_t von = 0;;) {
            size_t bis = w[1].find('|', von);
            const std::string_view name = w[1].substr(von, bis - von);
            uint32_t bit = schirm_bit(name);
            if (!bit) {
                warum = "until takes " + schirmliste() + " (several joined by |), not \"" + zeigbar(name, 20) + '"';
                return false;
            }
            schirme |= bit;
            if (bis == std::string_view::npos) break;
            von = bis + 1;
        }
        b = {Art::bis, 0, zeilen_nr, *ms | schirme << 32};
    } else if (c == befehl::bild && n == 2 && dateiname_gut(std::string(w[1]))) {
        b = {Art::bild, 0, zeilen_nr, text_ablegen(std::string(w[1]))};
    } else if (c == befehl::taste && n == 2 && taste_namens(w[1])) {
        b = {Art::taste, uint8_t(*taste_namens(w[1])), zeilen_nr};
    } else if (c == befehl::zustand && n == 1) {
        b = {Art::zustand, 0, zeilen_nr};
    } else if (c == befehl::ende && n == 1) {
        b = {Art::ende, 0, zeilen_nr};
    } else {
        return false;
    }
    aus = b;
    return true;
}

[[noreturn]] void schlechte_zeile(uint32_t nr, const char* warum, const std::string& text) {
    std::fprintf(stderr, "zelmor: script line %u: %s \"%s\"\n", nr, warum, zeigbar(text).c_str());
    throw ProgrammEnde{2};
}

[[noreturn]] void nicht_lesbar(const std::string& warum) {
    std::fprintf(stderr, "zelmor: cannot read script %s: %s\n", quelle.c_str(), warum.c_str());
    throw ProgrammEnde{2};
}

// One line read into a command; a bad line ends the program. A recording's
// last line without its newline was cut off by the end of its run.
void annehmen(const Skriptzeile& z) {
    ++zeilen_nr;
    if (z.art == Skriptzeile::fehler) nicht_lesbar(z.text);
    if (z.art == Skriptzeile::zu_lang) schlechte_zeile(zeilen_nr, "longer than 4096 bytes:", z.text);
    if (aufnahme && z.ohne_ende) {
        std::fprintf(stderr, "zelmor: the recording's line %u is cut off: replaying up to the line before\n",
                     zeilen_nr);
        return;
    }
    std::optional<Befehl> b;
    std::string warum;
    if (!zeile_lesen(z.text, b, warum)) {
        if (warum.empty()) schlechte_zeile(zeilen_nr, "cannot do", z.text);
        std::fprintf(stderr, "zelmor: script line %u: %s\n", zeilen_nr, warum.c_str());
        throw ProgrammEnde{2};
    }
    if (b) befehle.push_back(*b);
}

// Next command, reading a stream as far as needed. nullopt: none yet
// (wait and ask again) or, with laeuft cleared, the end of the script.
std::optional<Befehl> naechster(bool blockieren) {
    while (befehle.empty()) {
        if (!vom_strom) {
            laeuft = false;
            return std::nullopt;
        }
        // Every text read so far belonged to commands that have run.
        texte.clear();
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
        annehmen(z);
    }
    Befehl b = befehle.front();
    befehle.pop_front();
    return b;
}

// At most 60 characters of a value.
std::string kurz(const Json& j) {
    std::string s = j.dump(-1, ' ', true);
    return s.size() > 60 ? s.substr(0, 57) + "..." : s;
}

// Where the state's value first differs from what the check expects, below
// pfad: false when nowhere.
bool abweichung(const Json& soll, const Json& ist, std::string& pfad, std::string& werte) {
    if (soll.is_array() && ist.is_array() && soll.size() == ist.size()) {
        for (size_t i = 0; i < soll.size(); ++i) {
            const size_t laenge = pfad.size();
            pfad += '[' + std::to_string(i) + ']';
            if (abweichung(soll[i], ist[i], pfad, werte)) return true;
            pfad.resize(laenge);
        }
        return false;
    }
    if (soll == ist) return false;
    werte = "is " + kurz(ist) + ", expected " + kurz(soll);
    return true;
}

void pruefen(const Befehl& b, uint64_t now) {
    const Json soll = Json::parse(text(b)), ist = Json::parse(zustand_zeile(now));
    for (const auto& [name, wert] : soll.items()) {
        std::string pfad = name, werte;
        if (abweichung(wert, ist.contains(name) ? ist[name] : Json(), pfad, werte)) {
            std::fprintf(stderr, "zelmor: script line %u: check: %s %s\n", b.zeile, pfad.c_str(), werte.c_str());
            throw ProgrammEnde{5};
        }
    }
}

void ausfuehren(const Befehl& b, uint64_t now) {
    switch (b.art) {
    case Art::warten: warten_bis = now + b.zahl; break;
    case Art::bewegen: eingabe_bewegen(now, punkt_x(b), punkt_y(b)); break;
    case Art::klick:
        eingabe_bewegen(now, punkt_x(b), punkt_y(b));
        eingabe_druecken(now, 1);
        // Then 50 ms, the release, 50 ms.
        befehle.push_front({Art::warten, 0, b.zeile, klick_us});
        befehle.push_front({Art::loslassen, alle_knoepfe, b.zeile});
        befehle.push_front({Art::warten, 0, b.zeile, klick_us});
        break;
    case Art::druecken: eingabe_druecken(now, b.klein); break;
    case Art::loslassen: eingabe_loslassen(now, b.klein); break;
    case Art::bis:
        bis_befehl = b;
        bis_grenze = now + (b.zahl & 0xFFFFFFFF) * 1000;
        break;
    case Art::bild:
        if (!bild_speichern(text(b))) throw ProgrammEnde{4};
        break;
    case Art::taste: eingabe_taste(Taste(b.klein), !aufnahme || aufnahme_fotos); break;
    case Art::zustand:
        std::printf("%s\n", zustand_zeile(now).c_str());
        std::fflush(stdout);
        break;
    case Art::pruefen: pruefen(b, now); break;
    case Art::ende: throw ProgrammEnde{0};
    }
}

bool bis_erfuellt() { return bis_befehl->zahl >> 32 >> spielkunde().schirm() & 1; }

Steuerschritt schritt(uint64_t now, bool uhr_steht) {
    while (laeuft) {
        if (warten_bis > now) return {warten_bis};
        if (bis_befehl) {
            if (bis_erfuellt()) {
                bis_befehl.reset();
                continue;
            } else if (now >= bis_grenze) {
                std::fprintf(stderr, "zelmor: script line %u: the screen did not come within %llu ms (now: %s)\n",
                             bis_befehl->zeile, (unsigned long long)(bis_befehl->zahl & 0xFFFFFFFF), schirm_name());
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
        atmen();
    }
    return {UINT64_MAX, true};
}

}  // namespace

void skript_starten(const std::string& pfad, bool ist_aufnahme, bool fotos) {
    befehle.clear();
    texte.clear();
    feldnamen.clear();
    zeilen_nr = 0;
    warten_bis = 0;
    ohne_zeit = 0;
    bis_befehl.reset();
    aufnahme = ist_aufnahme;
    aufnahme_fotos = fotos;
    quelle = pfad == "-" ? "from standard input" : pfad;
    std::string warum;
    if (!quelle_oeffnen(pfad, warum)) nicht_lesbar(warum);
    vom_strom = !quelle_ist_datei();
    if (!vom_strom) {
        // A file is checked whole: a bad line ends the program before
        // anything runs. A signal or --max-wall ends it meanwhile too.
        for (Skriptzeile z; (z = quelle_lesen(0)).art != Skriptzeile::ende;) {
            atmen();
            annehmen(z);
        }
        quelle_schliessen();
    }
    laeuft = true;
    steuerung_anmelden(schritt);
}

void skript_spielende() {
    if (!aufnahme) return;
    // The recording's last check: its wait never comes to pass, as the
    // game has ended. Input left for the game means it ended too early.
    const uint64_t now = uhr_us();
    while (auto b = naechster(false)) {
        switch (b->art) {
        case Art::warten:
        case Art::bis: break;
        case Art::bewegen:
        case Art::klick:
        case Art::druecken:
        case Art::loslassen:
            std::fprintf(stderr, "zelmor: script line %u: the game ended at %llu ms, before this line\n", b->zeile,
                         (unsigned long long)(now / 1000));
            throw ProgrammEnde{5};
        case Art::ende: return;
        default: ausfuehren(*b, now);
        }
        atmen();
    }
}

void skript_beenden() {
    steuerung_abmelden(schritt);
    quelle_schliessen();
    laeuft = false;
    aufnahme = false;
    befehle.clear();
    texte.clear();
    bis_befehl.reset();
}
