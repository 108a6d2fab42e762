#pragma once
// A room on a broker where two sides play one game in lockstep: seat a made
// it (player 1), seat b joined with its code (player 2). The room makes the
// seed with the other side, carries each side's numbered events to the
// other, repeated until acknowledged, and hands both seats' events up in
// order, a restarted side's own included, so that the layer above can replay
// its game. Only who knows the code can join the room or speak in it
// (netz/siegel.h). Everything that comes from the network is checked; what
// is wrong is dropped and named once. Nothing runs on another thread.
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "netz/ablage.h"
#include "netz/leitung.h"
#include "netz/nachricht.h"
#include "netz/saat.h"

using Netzuhr = std::chrono::steady_clock;

struct Raumwahl {
    std::string code;  // "" makes a new room; else the code as typed
    Ablage ablage;     // where the seat is kept for a restart
    // A line for standard error (without "zelmor: " and the newline); by
    // default it goes there.
    std::function<void(const std::string&)> melden;
    // How long a joiner waits for a room that the broker does not have (it
    // may have been made a moment ago).
    std::chrono::milliseconds nachsicht{2000};
};

// The other side, as this one sees it.
enum class Gegenueber : uint8_t { noch_nicht, da, weg, zurueck, gegangen };

class Raum {
public:
    // `leitung` not yet connected (leitung_mosquitto()); the room connects it.
    Raum(std::unique_ptr<Leitung> leitung, Raumwahl wahl);
    // Without verlassen() first the connection drops: the other side is
    // told that this one is away, and the kept seat stays for a restart.
    ~Raum();
    Raum(const Raum&) = delete;
    Raum& operator=(const Raum&) = delete;

    // Does the network's work, waiting at most `ms` for traffic; once the
    // room has failed or ended, nothing, at once.
    void arbeiten(int ms);

    // Known at once (XXXX-XXXX-XXXX-XXXX); a new room is on the broker, for
    // the other side to join, once aufgeholt().
    const std::string& code() const { return code_; }
    Sitz sitz() const { return sitz_; }
    const std::string& sid() const { return sid_; }
    bool verbunden() const { return leitung->verbunden(); }
    Netzuhr::time_point verbunden_seit() const { return verbindung_seit; }  // or not connected since
    std::string leitungsfehler() const { return leitung->fehler(); }
    Gegenueber gegenueber() const { return gegenueber_; }
    Netzuhr::time_point gegenueber_seit() const { return gegenueber_seit_; }
    // Both sides have revealed and each checked the other: the seed of the deal.
    std::optional<uint32_t> saat() const { return saat_; }
    // The broker has sent all it kept of the room: what naechstes() hands up
    // until it runs dry is the game so far, a restarted side's own events
    // included; senden() waits for this.
    bool aufgeholt() const { return aufgeholt_; }
    // The room has failed for good, one sentence; "" while it has not.
    const std::string& fehler() const { return fehler_; }
    // How many of this seat's events the other side has acknowledged.
    uint32_t quittiert() const { return seiten[uint8_t(sitz_)].quittiert; }
    // After verlassen(): the other side has it, the connection is closed.
    bool beendet() const { return beendet_; }

    // The next event of that seat in its order, once; nullopt when none has come.
    std::optional<Ereignis> naechstes(Sitz s);
    // Numbers the event of this seat and sends it until the other side has
    // it. 0 (nothing sent) until the seed is known and every event of this
    // seat has been handed up, for a start from seat b, or for values out
    // of range; else the event's number.
    uint32_t senden(Ereignis e);
    // Quits the room: the event `verlassen`, and "left". The last to leave
    // clears what the broker keeps of the room.
    void verlassen();

private:
    struct Seite {
        std::string sid;                // its holder, "" while none
        std::optional<Zusage> zusage;
        std::optional<Geheimnis> geheimnis;
        std::vector<Ereignis> ereignisse;     // in order, from 1
        std::map<uint32_t, Ereignis> wartend; // after a gap
        uint32_t gereicht = 0;                // handed up
        uint32_t quittiert = 0;               // of these, the other side has all up to
    };
    Seite& seite(Sitz s) { return seiten[uint8_t(s)]; }
    Seite& eigene() { return seite(sitz_); }
    Seite& andere() { return seite(sitz_ == Sitz::a ? Sitz::b : Sitz::a); }

    void scheitern(const std::string& satz);
    void nennen(const std::string& satz);
    void fremd(const Nachricht& n);
    void behalten();
    Nachricht nachricht(Nachricht::Art art) const;
    Botschaft botschaft(const Nachricht& n) const;
    void schicken(const Nachricht& n, bool behalten = true);
    void eintragen(const Nachricht& n);
    void markieren();
    void neu_verbunden();
    void empfangen(const Botschaft& b);
    void aufholen_fertig();
    void sitz_nehmen();
    void verarbeiten(const Nachricht& n);
    bool vom_halter(const Nachricht& n);
    void raum_lesen(const Nachricht& n);
    void anspruch_lesen(const Nachricht& n);
    void geheimnis_lesen(const Nachricht& n);
    void stand_lesen(const Nachricht& n);
    void quittung_lesen(const Nachricht& n);
    void ereignis_lesen(const Nachricht& n);
    void bestaetigt();
    void aufdecken();
    void saat_pruefen();
    void ankuendigen();
    void quittieren();
    bool wiederholen_faellig() const;
    void wiederholen(uint32_t hoechstens);
    void abschliessen();
    void raeumen();

    std::unique_ptr<Leitung> leitung;
    Raumwahl wahl;
    std::string code_, praefix, sid_;
    Sitz sitz_ = Sitz::a;
    Geheimnis geheimnis_{};
    Seite seiten[2];
    bool neu = false;          // no kept seat: a new room, or a first join
    bool sitz_sicher = false;  // a: always; b: once a has let it in
    bool aufgeholt_ = false, gehend = false, beendet_ = false, geraeumt = false;
    bool war_verbunden = false;
    uint32_t gesehene_verbindungen = 0, raeum_verbindung = 0;
    std::vector<Nachricht> puffer;  // what came before the mark, in order
    std::optional<uint32_t> saat_;
    std::optional<Netzuhr::time_point> suche_bis;  // b: when there is no room after all
    std::string fehler_;
    std::set<std::string> genannt;         // what was named, each once
    std::set<std::string> leitung_gesagt;  // the line's reasons, each once
    bool verstummt = false;         // too much to name
    Gegenueber gegenueber_ = Gegenueber::noch_nicht;
    Netzuhr::time_point gegenueber_seit_, verbindung_seit, gesendet_um, marke_um;
};
