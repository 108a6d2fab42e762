#include "netz/partie/partie.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <optional>
#include <string>

#include "host/anschluss.h"
#include "host/backend.h"
#include "host/eingabe.h"
#include "host/signale.h"
#include "host/steuerung.h"
#include "netz/ablage.h"
#include "netz/partie/worte.h"
#include "netz/raum.h"
#include "pc/ende.h"

namespace {

using Json = nlohmann::json;
using namespace std::chrono_literals;

constexpr uint64_t klick_us = 50000;     // between two clicks of the other side, as a script's
constexpr uint64_t netz_us = 5000;       // the network's work this often, in machine time
constexpr auto anlauf = 10s;             // a broker not reached by then at the start: given up

enum class Phase : uint8_t { aus, laeuft, frei, gestoppt };

// What is being carried out of an event: its clicks, then the rest where
// the game is to stand as the event's side found it.
struct Anwendung {
    Ereignis e;
    uint8_t dran;  // the side to move when it began
    enum Schritt : uint8_t { frage, warten } schritt = warten;
};

Partiekunde kunde;
const Netzworte* worte = &netzworte_de;
std::unique_ptr<Raum> raum;
Sitz ich = Sitz::a;
Phase phase = Phase::aus;
uint64_t weg_grenze_ms = 0;
bool weg_gesagt = false;
std::string hinweis;

// The clicks under way: pointer states, each at its delay after the one before.
std::deque<std::pair<uint64_t, Zeiger>> klicks;
uint64_t klick_bei = 0;
Zeiger klick_zeiger;
std::optional<Anwendung> anwendung;
bool eigene_anwendung = false;  // of this side's own event, replayed
std::optional<Ereignis> vorrat[2];
// The last rest at a screen that takes input, and what was to be checked there.
std::optional<Partielage> rast;
std::string rast_pruefung;
bool zug_gesendet = false;    // this side's pick from that rest
bool frage_im_spiel = false;  // the question shown is the abort question
// The check at the end of the last game, and whether seat a's has gone
// (or, replayed, been checked).
std::optional<std::string> ende_pruefung;
bool ende_gesagt = false;
bool vorspann_ueberspringen = false;
uint64_t netz_bei = 0;
bool erreicht = false;            // the broker was reached once
std::string zurueckgehalten;      // what the room said before
bool messen = false;              // ZELMOR_MESSEN: picks logged for scripts/messen_netz.sh

Sitz sitz_von(uint8_t spieler) { return spieler == 0 ? Sitz::a : Sitz::b; }

std::string einsetzen(const char* muster, const std::string& was) {
    std::string s = muster;
    if (auto p = s.find("%s"); p != std::string::npos) s.replace(p, 2, was);
    return s;
}

void hinweisen(const std::string& text) {
    if (text == hinweis) return;
    hinweis = text;
    backend().hinweisen(text);
}

void sagen(const std::string& satz) {
    std::fprintf(stderr, "zelmor: %s\n", satz.c_str());
    backend().melden(satz);
}

// For scripts/messen_netz.sh: a pick's number and the monotonic clock's us.
void messen_melden(const char* was, uint32_t n) {
    if (!messen) return;
    const auto us = std::chrono::duration_cast<std::chrono::microseconds>(Netzuhr::now().time_since_epoch());
    std::fprintf(stderr, "zelmor: messen netz %s %u %lld\n", was, n, (long long)us.count());
}

// Both games stand; the sentence on screen and on standard error. A clock
// of its own ends the run at once, a window stays until it is closed.
void stoppen(const std::string& satz, bool sagen = true) {
    if (phase == Phase::gestoppt) return;
    phase = Phase::gestoppt;
    klicks.clear();
    anwendung.reset();
    if (sagen) std::fprintf(stderr, "zelmor: %s\n", satz.c_str());
    hinweisen(satz);
    if (backend().uhr_steht()) throw ProgrammEnde{5};
}

std::string pruefung_json() {
    std::string s = kunde.pruefung();
    s.insert(s.begin(), '{');
    s.push_back('}');
    return s;
}

// The first field where the two checks differ, with both values, short.
Ereignis unterschied(const std::string& hier, const std::string& dort) {
    Ereignis e;
    e.art = Ereignis::Art::aus_dem_takt;
    const Json a = Json::parse(hier, nullptr, false), b = Json::parse(dort, nullptr, false);
    e.feld.assign(1, '?');
    if (a.is_object() && b.is_object())
        for (const auto& [name, wert] : a.items())
            if (!b.contains(name) || b[name] != wert) {
                e.feld = name;
                e.hier = wert.dump().substr(0, 200);
                e.dort = b.contains(name) ? b[name].dump().substr(0, 200) : "";
                break;
            }
    return e;
}

void aus_dem_takt(const std::string& dort, const std::string& hier = pruefung_json()) {
    Ereignis e = unterschied(hier, dort);
    const std::string satz = einsetzen(worte->aus_dem_takt, e.feld);
    raum->senden(e);
    raum->arbeiten(0);
    stoppen(satz);
}

// A click of the other side at p: moved there and pressed at once, and
// released with it (the input owner hands the game one change a poll), so
// that a pick shows as soon as on the side that made it; the pointer then
// back where the player left it.
void klicken(Partiepunkt p) {
    Zeiger z{p.x, p.y, 1};
    klicks.emplace_back(klicks.empty() ? 0 : klick_us, z);
    z.tasten = 0;
    klicks.emplace_back(0, z);
}

void klicks_geben(uint64_t now) {
    while (!klicks.empty() && now >= klick_bei) {
        klick_zeiger = klicks.front().second;
        eingabe_fremd(now, klick_zeiger);
        klicks.pop_front();
        klick_bei = now + (klicks.empty() ? klick_us : klicks.front().first);
    }
}

// The event of the seat, when it is this one's turn to act at the rest l.
bool anwenden(const Partielage& l, Sitz von, const Ereignis& e) {
    const bool fremd = von != ich;
    Anwendung::Schritt schritt = Anwendung::warten;
    switch (e.art) {
    case Ereignis::Art::start:
        if (von != Sitz::a || l.ort != Partielage::menu) return false;
        if (e.menu0 == 0 && !l.gespielt) return aus_dem_takt(e.pruefung), true;
        if (l.menu0 != e.menu0)
            klicken(kunde.knopf(e.menu0 == 0 ? Partieknopf::gleich : e.menu0 == 1 ? Partieknopf::voll : Partieknopf::luecken));
        if (l.gegner != 1) klicken(kunde.knopf(Partieknopf::zweiter));
        if (l.ri != e.ri) klicken(kunde.knopf(Partieknopf::richtung));
        klicken(kunde.knopf(Partieknopf::los));
        break;
    case Ereignis::Art::zug:
        if (l.ort != Partielage::zug || sitz_von(l.dran) != von) return false;
        // The game stands where the pick was made, or the two differ already.
        if (pruefung_json() != e.pruefung) return aus_dem_takt(e.pruefung), true;
        if (!kunde.zug_erlaubt(e.spalte, e.zeile)) {
            std::fprintf(stderr, "zelmor: the other side's pick %u,%u is not on the marker's line\n", e.spalte,
                         e.zeile);
            return aus_dem_takt(e.pruefung), true;
        }
        klicken(kunde.zelle(e.spalte, e.zeile));
        if (fremd) messen_melden("geklickt", e.n);
        break;
    case Ereignis::Art::abbruch:
        if (l.ort != Partielage::zug || sitz_von(l.dran) != von) return false;
        klicken(kunde.knopf(Partieknopf::abbruch));
        if (fremd) sagen(worte->abgebrochen);
        schritt = Anwendung::frage;
        break;
    case Ereignis::Art::aus_dem_takt:
        stoppen(einsetzen(worte->aus_dem_takt, e.feld));
        return true;
    case Ereignis::Art::ende:
        // At the end of that game, or after it.
        if (!ende_pruefung) return false;
        if (*ende_pruefung != e.pruefung) return aus_dem_takt(e.pruefung, *ende_pruefung), true;
        if (!fremd) ende_gesagt = true;
        return true;
    case Ereignis::Art::verlassen: return false;
    }
    anwendung = Anwendung{e, l.dran, schritt};
    eigene_anwendung = !fremd;
    return true;
}

// Whether the game stands where the event leads: a game begun, the pick
// carried out (the turn passed, or the game over), back in the menu.
bool angekommen(const Anwendung& a, const Partielage& l) {
    switch (a.e.art) {
    case Ereignis::Art::start: return l.ort == Partielage::zug;
    case Ereignis::Art::zug: return l.ort == Partielage::ende || (l.ort == Partielage::zug && l.dran != a.dran);
    default: return l.ort == Partielage::menu;
    }
}

uint32_t senden(const Ereignis& e) {
    const uint32_t n = raum->senden(e);
    if (!n) std::fprintf(stderr, "zelmor: the room did not take this side's move\n");
    return n;
}

// This side's player's pick, as soon as the game has taken it (it turns
// the marker at once): sent with the check of the rest it was made at,
// so that the other side can show it as soon as this one.
void zug_bemerken(const Partielage& l) {
    if (anwendung || zug_gesendet || !rast || rast->ort != Partielage::zug || sitz_von(rast->dran) != ich ||
        l.ri == rast->ri)
        return;
    zug_gesendet = true;
    Ereignis e;
    e.art = Ereignis::Art::zug;
    // The marker stands on the cell just emptied.
    e.spalte = l.spalte;
    e.zeile = l.zeile;
    e.pruefung = rast_pruefung;
    messen_melden("gesendet", senden(e));
}

// An event of this side's player, seen at the rest l after the rest before.
void beobachten(const Partielage& vorher, const Partielage& l) {
    Ereignis e;
    e.pruefung = pruefung_json();
    if (vorher.ort == Partielage::menu && l.ort == Partielage::zug && ich == Sitz::a) {
        e.art = Ereignis::Art::start;
        e.menu0 = l.menu0;
        e.ri = l.ri;
    } else if (vorher.ort == Partielage::frage && frage_im_spiel && l.ort == Partielage::menu) {
        e.art = Ereignis::Art::abbruch;
    } else {
        if (l.ort == Partielage::frage && vorher.ort != Partielage::frage) frage_im_spiel = vorher.ort == Partielage::zug;
        return;
    }
    senden(e);
}

void rasten(const Partielage& l) {
    rast = l;
    rast_pruefung = pruefung_json();
    zug_gesendet = false;
}

// The end of a game: both sides stand there with the same result, which
// seat a says and b checks.
void am_ende() {
    ende_pruefung = rast_pruefung;
    if (vorrat[0] && vorrat[0]->art == Ereignis::Art::ende && anwenden(*rast, Sitz::a, *vorrat[0])) vorrat[0].reset();
    if (ich == Sitz::a && !ende_gesagt && !vorrat[0]) {
        Ereignis e;
        e.art = Ereignis::Art::ende;
        e.pruefung = rast_pruefung;
        senden(e);
        ende_gesagt = true;
    }
    // A side that comes back goes through the ends of the games it replays.
    if (vorrat[uint8_t(ich)]) klicken(kunde.knopf(Partieknopf::keiner));
}

bool an_einer_rast(const Partielage& l) {
    return l.ruht && l.ort != Partielage::anderswo && l.ort != Partielage::vorspann;
}

// The game rests at l: what follows from it.
void an_der_rast(const Partielage& l) {
    if (l.ort == Partielage::zug) ende_gesagt = false;
    if (anwendung) {
        Anwendung& a = *anwendung;
        if (a.schritt == Anwendung::frage) {
            if (l.ort != Partielage::frage) return;
            klicken(kunde.knopf(Partieknopf::ja));
            a.schritt = Anwendung::warten;
            return;
        }
        if (!angekommen(a, l)) return;
        // A pick was checked where it was made.
        if (a.e.art != Ereignis::Art::zug && pruefung_json() != a.e.pruefung) return aus_dem_takt(a.e.pruefung);
        anwendung.reset();
        rasten(l);
        return;
    }
    if (rast) beobachten(*rast, l);
    rasten(l);
    // What comes next: a's start in the menu, the mover's event in a game.
    for (Sitz s : {Sitz::a, Sitz::b})
        if (!vorrat[uint8_t(s)]) vorrat[uint8_t(s)] = raum->naechstes(s);
    if (l.ort == Partielage::ende) return am_ende();
    const Sitz von = l.ort == Partielage::zug ? sitz_von(l.dran) : Sitz::a;
    if (l.ort != Partielage::zug && l.ort != Partielage::menu) return;
    if (vorrat[uint8_t(von)] && anwenden(l, von, *vorrat[uint8_t(von)])) vorrat[uint8_t(von)].reset();
    // Player 1 plays a second player, never the computer.
    if (!anwendung && klicks.empty() && ich == Sitz::a && l.ort == Partielage::menu && l.gegner != 1)
        klicken(kunde.knopf(Partieknopf::zweiter));
}

// The other side's presence, said on screen; away too long, the game is
// the player's.
void gegenueber_pflegen() {
    switch (raum->gegenueber()) {
    case Gegenueber::weg: {
        const auto weg = std::chrono::duration_cast<std::chrono::milliseconds>(Netzuhr::now() - raum->gegenueber_seit());
        if (uint64_t(weg.count()) >= weg_grenze_ms) {
            phase = Phase::frei;
            hinweisen("");
            sagen(worte->frei);
            raum->verlassen();
            return;
        }
        weg_gesagt = true;
        hinweisen(worte->weg);
        break;
    }
    case Gegenueber::gegangen: {
        // What it did before it left is carried out first.
        const Sitz dort = ich == Sitz::a ? Sitz::b : Sitz::a;
        if (!vorrat[uint8_t(dort)]) vorrat[uint8_t(dort)] = raum->naechstes(dort);
        if (anwendung || !klicks.empty() || vorrat[uint8_t(dort)]) break;
        phase = Phase::frei;
        hinweisen("");
        sagen(worte->gegangen);
        break;
    }
    default:
        if (weg_gesagt) {
            weg_gesagt = false;
            sagen(worte->zurueck);
        }
        hinweisen(raum->verbunden() ? "" : worte->verbindung);
        break;
    }
}

// Whether the game waits for the other side: its pick, or in the joiner's
// menu the creator's choices.
bool wartet_auf_andere() {
    if (anwendung || !klicks.empty() || !rast) return false;
    const Partielage l = kunde.lage();
    if (!l.ruht) return false;
    if (l.ort == Partielage::zug) return sitz_von(l.dran) != ich;
    return l.ort == Partielage::menu && ich == Sitz::b;
}

Steuerschritt schritt(uint64_t now, bool uhr_steht) {
    if (phase == Phase::aus || phase == Phase::frei) return {UINT64_MAX, true};
    if (now >= netz_bei || uhr_steht) {
        raum->arbeiten(0);
        netz_bei = now + netz_us;
    }
    // The room has said why.
    if (!raum->fehler().empty()) stoppen(raum->fehler(), false);
    if (phase == Phase::gestoppt) return {UINT64_MAX};
    gegenueber_pflegen();
    if (phase != Phase::laeuft) return {UINT64_MAX, true};
    if (!klicks.empty()) {
        klicks_geben(now);
        return {klicks.empty() ? now + netz_us : klick_bei};
    }
    // While this side replays its own moves, the game runs as fast as it can.
    backend().eilen(vorrat[uint8_t(ich)].has_value() || (anwendung && eigene_anwendung));
    const Partielage l = kunde.lage();
    // The intro is skipped when the other side is waiting already.
    if (l.ort == Partielage::vorspann && !vorspann_ueberspringen) {
        if (!vorrat[0]) vorrat[0] = raum->naechstes(Sitz::a);
        if (vorrat[0]) {
            vorspann_ueberspringen = true;
            eingabe_taste(Taste::esc);
        }
    }
    if (an_einer_rast(l) && klicks.empty()) an_der_rast(l);
    else if (!l.ruht) zug_bemerken(l);
    if (!klicks.empty()) {
        klick_bei = now;
        klicks_geben(now);
        return {klick_bei};
    }
    // Headless the clock stands still while the other side is awaited.
    if (uhr_steht && wartet_auf_andere()) {
        raum->arbeiten(20);
        anforderung_pruefen();
        return {now};
    }
    return {now + netz_us};
}

// The other side's pointer holds the game while its clicks are carried
// out; on the other player's turn, and in the joiner's menu for what
// shapes a game, the player's presses do not reach it.
bool zulassen(Zeiger z, bool druck) {
    if (phase == Phase::gestoppt) return false;
    if (phase != Phase::laeuft) return true;
    // The game may have come to rest since the last step: that is seen
    // first, so that a move or press at once counts as it would a moment
    // later.
    if (klicks.empty()) {
        const Partielage l = kunde.lage();
        if (an_einer_rast(l)) an_der_rast(l);
        if (phase != Phase::laeuft) return false;
    }
    if (!klicks.empty() || anwendung) return false;
    if (!druck) return true;
    const Partielage l = kunde.lage();
    // While this side replays its own moves, the player waits.
    if (vorrat[uint8_t(ich)] && (l.ort == Partielage::zug || l.ort == Partielage::menu)) return false;
    const Partieknopf k = kunde.getroffen(z.x, z.y);
    if (l.ort == Partielage::zug) return sitz_von(l.dran) == ich;
    if (l.ort != Partielage::menu) return true;
    switch (k) {
    case Partieknopf::computer: return false;
    case Partieknopf::gleich:
    case Partieknopf::voll:
    case Partieknopf::luecken:
    case Partieknopf::zweiter:
    case Partieknopf::richtung:
    case Partieknopf::los: return ich == Sitz::a;
    default: return true;
    }
}

std::unique_ptr<Raum> raum_oeffnen(const Optionen& o, Leitungsbau leitungsbau, Ablage ablage) {
    std::string fehler;
    std::unique_ptr<Leitung> leitung = leitungsbau(o.netz, fehler);
    if (!leitung) {
        std::fprintf(stderr, "zelmor: --net %s: %s\n", o.netz.c_str(), fehler.c_str());
        throw ProgrammEnde{2};
    }
    Raumwahl wahl;
    wahl.code = o.raum == "new" ? "" : o.raum;
    wahl.ablage = std::move(ablage);
    // Until the broker has been reached once, what the room says is held:
    // a start that gives up says why in one line.
    wahl.melden = [](const std::string& satz) {
        if (erreicht) return (void)std::fprintf(stderr, "zelmor: %s\n", satz.c_str());
        zurueckgehalten = satz;
    };
    return std::make_unique<Raum>(std::move(leitung), std::move(wahl));
}

}  // namespace

void partie_starten(Optionen& o, const Partiekunde& k, Leitungsbau leitungsbau, Ablage ablage) {
    kunde = k;
    worte = o.sprache == Sprache::en ? &netzworte_en : &netzworte_de;
    messen = std::getenv("ZELMOR_MESSEN") != nullptr;
    weg_grenze_ms = o.weg_grenze_s * 1000;
    raum = raum_oeffnen(o, leitungsbau, std::move(ablage));
    klicks.clear();
    anwendung.reset();
    vorrat[0].reset();
    vorrat[1].reset();
    rast.reset();
    ende_pruefung.reset();
    vorspann_ueberspringen = weg_gesagt = frage_im_spiel = erreicht = zug_gesendet = ende_gesagt = false;
    zurueckgehalten.clear();
    hinweis.clear();
    netz_bei = 0;
    // Until the other side is there and the seed is made, the host lives on
    // and machine time stands still.
    const auto beginn = Netzuhr::now();
    bool gesagt = false;
    while (!raum->saat()) {
        raum->arbeiten(backend().uhr_steht() ? 20 : 0);
        anforderung_pruefen();
        if (!erreicht && raum->verbunden()) {
            erreicht = true;
            zurueckgehalten.clear();
        }
        if (!raum->fehler().empty()) {
            // The room has said why, unless it was held back.
            if (!zurueckgehalten.empty()) std::fprintf(stderr, "zelmor: %s\n", zurueckgehalten.c_str());
            throw ProgrammEnde{2};
        }
        if (!erreicht && Netzuhr::now() - beginn > anlauf) {
            std::string warum = zurueckgehalten.substr(0, zurueckgehalten.find("; trying again"));
            std::fprintf(stderr, "zelmor: cannot reach the broker at %s within %lld s%s%s\n", o.netz.c_str(),
                         (long long)std::chrono::duration_cast<std::chrono::seconds>(anlauf).count(),
                         warum.empty() ? "" : ": ", warum.c_str());
            throw ProgrammEnde{2};
        }
        if (erreicht && !raum->code().empty() && !gesagt) {
            gesagt = true;
            backend().raum(raum->code());
            if (o.raum == "new") {
                std::printf("zelmor: room %s\n", raum->code().c_str());
                std::fflush(stdout);
            }
        }
        if (gesagt) hinweisen(einsetzen(worte->warten, raum->code()));
        backend().innehalten(20000);
    }
    ich = raum->sitz();
    hinweisen("");
    o.seed = *raum->saat();
    pc_saat(*o.seed);
    phase = Phase::laeuft;
    eingabe_filtern(zulassen);
    steuerung_anmelden(schritt);
}

int partie_beenden() {
    if (phase == Phase::aus) return -1;
    const bool takt = phase == Phase::gestoppt;
    steuerung_abmelden(schritt);
    backend().eilen(false);
    eingabe_filtern(nullptr);
    if (raum) {
        raum->verlassen();
        for (int i = 0; i < 50 && !raum->beendet(); ++i) raum->arbeiten(20);
    }
    raum.reset();
    phase = Phase::aus;
    return takt ? 5 : -1;
}
