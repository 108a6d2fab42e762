#include "host/antrieb.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "host/audio/lautstaerke.h"
#include "host/echtzeit.h"
#include "host/eingabe.h"
#include "host/hilfe.h"
#include "host/einblendung.h"
#include "host/signale.h"
#include "host/spielkunde.h"
#include "host/titel.h"
#include "pc/uhr.h"
#include "pc/video.h"

namespace {

constexpr uint64_t tick_us = 1000000 / retrace_hz;
// Work that lets no machine time pass hands the host its turn this often.
constexpr uint64_t atem_us = 50000;

class Antrieb;
Antrieb* laufend = nullptr;

class Antrieb : public Backend {
public:
    Antrieb(std::unique_ptr<Traeger> t, const Optionen& o)
        : traeger(std::move(t)), wiedergabe(!o.replay.empty()), sprache(o.sprache.value_or(Sprache::de)) {
        messen = std::getenv("ZELMOR_MESSEN") != nullptr;
        laufend = this;
        zeigen();
    }

    ~Antrieb() override {
        if (laufend == this) laufend = nullptr;
    }

    uint64_t jetzt() override { return uhr.maschinenzeit(); }

    // Machine time as host/echtzeit.h lets it pass; before each sleep what
    // the program drew is shown.
    void laufen_bis(uint64_t ziel) override {
        if (messen) schirm_melden();
        // The help stands over the game, and its clock with it: the real
        // time it took is lost to the machine, as a stall's is.
        while ((hilfe_seite_nr >= 0 || angehalten) && !ende_steht_an()) zug(traeger->echt() + tick_us);
        // The rest of the intro being skipped: its time passes at once and
        // nothing of it is shown; the music plays on in real time. So does
        // a game being caught up with, shown once a refresh.
        if (eingabe_eilt() || eilend) {
            if (traeger->echt() >= zug_echt + tick_us) {
                if (eilend) zeigen();
                zug(0);
            }
            return uhr.springen(ziel);
        }
        const bool kurz = uhr.kurz(ziel);
        for (;;) {
            const uint64_t bis = uhr.schritt(ziel, traeger->echt(), kurz);
            if (bis == 0) {
                // Behind real time: still a picture and the host's turn once a refresh.
                if (traeger->echt() >= zug_echt + tick_us) {
                    zeigen();
                    zug(0);
                }
                return;
            }
            if (uhr.tick() != gezeigt_tick) zeigen();
            zug(bis);
            if (ende_steht_an()) return;
        }
    }

    bool uhr_steht() const override { return false; }
    bool ton_oeffnen() override { return traeger->ton_oeffnen(); }

    bool ton_schliessen() override {
        traeger->ton_schliessen();
        return true;
    }

    // The player's mouse takes over again.
    void steuerung_fertig() override { wiedergabe = false; }

    void atmen() override {
        if (traeger->echt() >= zug_echt + atem_us) zug(0);
    }

    void innehalten(uint64_t us) override {
        zeigen();
        zug(traeger->echt() + us);
    }

    void eilen(bool an) override { eilend = an; }

    void hinweisen(const std::string& text) override {
        if (text == hinweis) return;
        hinweis = text;
        titel.hinweisen(text);
        titel_pflegen();
        zeigen();
    }

    void melden(const std::string& text) override {
        titel.melden(text, traeger->echt() / 1000);
        titel_pflegen();
    }

    void lautstaerke_geaendert() override { traeger->lautstaerke_gezeigt(musik_da() ? lautstaerke() : -1, stumm()); }
    void raum(const std::string& code) override { traeger->raum_gezeigt(code); }

    void vollbild_wechseln() override { traeger->vollbild_wechseln(); }
    void bild_gespeichert(const std::string& pfad, const std::string& name) override {
        traeger->bild_gespeichert(pfad, name);
    }

    // The host's events, stamped with the machine time now. While the help
    // is shown they are the help's.
    void bewegen(int16_t x, int16_t y) {
        if (!wiedergabe && hilfe_seite_nr < 0) eingabe_bewegen(jetzt(), x, y);
    }
    void druecken(uint16_t k) {
        if (hilfe_seite_nr >= 0) return hilfe_blaettern();
        if (!wiedergabe) eingabe_druecken(jetzt(), k);
    }
    void loslassen(uint16_t k) {
        if (!wiedergabe && hilfe_seite_nr < 0) eingabe_loslassen(jetzt(), k);
    }

    // The host's own help is shown (a page's panel): the game's clock stands still.
    void anhalten(bool an) { angehalten = an; }

    void hilfe() {
        if (hilfe_seite_nr >= 0) return hilfe_schliessen();
        hilfe_seitenzahl = hilfe_seiten();
        hilfe_seite_nr = -1;
        hilfe_blaettern();
    }

    // Any other key, and Esc or Space too, is also a key for the text
    // screen's wait; held down, only + and - repeat.
    void taste(std::optional<Taste> t, bool wiederholt) {
        if (hilfe_seite_nr >= 0) {
            if (t == Taste::esc) hilfe_schliessen();
            if (t == Taste::space && !wiederholt) hilfe_blaettern();
            return;
        }
        if (t) {
            // A replay's game takes nothing from the player: Esc ends it.
            if (wiedergabe && (t == Taste::esc || t == Taste::space)) {
                if (t == Taste::esc) ende_anfordern(0);
                return;
            }
            if (!wiederholt || t == Taste::plus || t == Taste::minus) eingabe_taste(*t);
            if (t == Taste::f11 || t == Taste::f12) return;
        }
        if (!wiederholt) eingabe_irgendeine_taste();
    }

private:
    void hilfe_blaettern() {
        if (++hilfe_seite_nr >= hilfe_seitenzahl) return hilfe_schliessen();
        hilfe_bild = hilfe_seite(hilfe_seite_nr, sprache);
        zeigen();
    }

    void hilfe_schliessen() {
        hilfe_seite_nr = -1;
        zeigen();
    }

    // The host's turn, sleeping until real time bis; how long it slept
    // counts for the measuring scripts.
    void zug(uint64_t bis) {
        const uint64_t vorher = traeger->echt();
        traeger->schlafen_bis(bis);
        zug_echt = traeger->echt();
        gewartet += zug_echt - vorher;
    }

    // What changed since the last picture, and the comforts that follow
    // the screen: the system pointer where the game draws none, the title
    // back after a message.
    void zeigen() {
        traeger->zeigen(hilfe_seite_nr >= 0 ? hilfe_bild : einblenden(schirmbild_jetzt(), hinweis));
        gezeigt_tick = uhr.tick();
        const int art = grafikmodus() ? 2 : 1;
        if (!(gemeldet & art)) {
            gemeldet |= art;
            traeger->erstes_bild(art == 2, gewartet);
        }
        const Spielkunde& k = spielkunde();
        const int zeiger = !k.eigener_zeiger();
        if (zeiger != zeiger_gezeigt) traeger->systemzeiger((zeiger_gezeigt = zeiger) != 0);
        if (const int s = k.schirm(); s != schirm_gezeigt) traeger->schirm_gezeigt(k.schirm_woerter[size_t(schirm_gezeigt = s)]);
        titel_pflegen();
    }

    void titel_pflegen() {
        if (titel.pflegen(traeger->echt() / 1000, titel_gezeigt)) traeger->titel(titel_gezeigt);
    }

    // For scripts/messen.sh: each new screen with its machine and real
    // time (us), so that the durations of what lies between can be compared.
    void schirm_melden() {
        const Spielkunde& k = spielkunde();
        const int s = k.schirm();
        if (s == gemeldeter_schirm) return;
        gemeldeter_schirm = s;
        std::fprintf(stderr, "zelmor: messen schirm %s %llu %llu\n", k.schirm_woerter[size_t(s)],
                     (unsigned long long)uhr.maschinenzeit(), (unsigned long long)traeger->echt());
    }

    std::unique_ptr<Traeger> traeger;
    bool wiedergabe;  // a recording plays: the player's input is not the game's
    Echtzeituhr uhr;
    Titel titel;
    std::string titel_gezeigt = "ZELMOR";
    std::string hinweis;
    uint64_t gezeigt_tick = UINT64_MAX;  // the tick of machine time of the last picture
    uint64_t zug_echt = 0;              // real time the host's last turn ended
    uint64_t gewartet = 0;              // us slept
    int zeiger_gezeigt = -1;            // the system pointer: 1 shown, 0 hidden, -1 not yet set
    int gemeldet = 0;
    bool messen = false;
    int gemeldeter_schirm = -1;
    bool eilend = false;
    Sprache sprache;
    int hilfe_seite_nr = -1, hilfe_seitenzahl = 0;  // -1: no help shown
    bool angehalten = false;
    int schirm_gezeigt = -1;
    Schirmbild hilfe_bild;
};

}  // namespace

std::unique_ptr<Backend> antrieb(std::unique_ptr<Traeger> traeger, const Optionen& o) {
    return std::make_unique<Antrieb>(std::move(traeger), o);
}

void antrieb_bewegen(int16_t x, int16_t y) {
    if (laufend) laufend->bewegen(x, y);
}
void antrieb_druecken(uint16_t knoepfe) {
    if (laufend) laufend->druecken(knoepfe);
}
void antrieb_loslassen(uint16_t knoepfe) {
    if (laufend) laufend->loslassen(knoepfe);
}
void antrieb_tippen(int16_t x, int16_t y) {
    spielkunde().getippt(x, y);
    antrieb_bewegen(x, y);
    antrieb_druecken(1);
}
void antrieb_taste(std::optional<Taste> t, bool wiederholt) {
    if (laufend) laufend->taste(t, wiederholt);
}
void antrieb_schliessen() { ende_anfordern(0); }
void antrieb_hilfe() {
    if (laufend) laufend->hilfe();
}
void antrieb_anhalten(bool an) {
    if (laufend) laufend->anhalten(an);
}
