/*
 * Holds one seat of a two-seat room over a broker that keeps the room's messages. The constructor
 * makes or restores the seat and connects; from then on arbeiten drives everything and has to be
 * called again and again. What the broker kept is buffered until this side's own mark comes back,
 * then read in rank order, and sitz_nehmen settles the seat. Both sides exchange commitments,
 * reveal their numbers and derive one seed from them. After that numbered events flow,
 * acknowledged and sent again as needed, until abschliessen or scheitern ends the connection.
 */
#include "netz/raum.h"

#include <algorithm>
#include <cstdio>

#include "netz/hex.h"
#include "netz/raumcode.h"
#include "netz/siegel.h"
#include "netz/zufall.h"

namespace {

constexpr uint32_t verfall_s = 86400;  // an abandoned room leaves nothing for ever
// Paces both an unanswered mark and events not yet acknowledged.
constexpr auto wiederholung = std::chrono::seconds(1);
constexpr size_t wartend_max = 4096;   // a restart gets a seat's whole history back, in any order
constexpr uint32_t auf_einmal = 256;   // events sent again at once
constexpr size_t puffer_max = 4 * wartend_max;  // messages before the broker has sent all it kept
// Lines about dropped messages: a flood of senders could otherwise fill
// standard error.
constexpr size_t genannt_max = 100;

const char* name(Sitz s) { return s == Sitz::a ? "a" : "b"; }

// The kind of topic, for naming what was dropped there: never the number
// or other text from the message itself.
std::string thema_art(std::string_view t) {
    for (const char* k : {"raum", "b/sitz", "a/r", "b/r", "a/da", "b/da", "a/q", "b/q"})
        if (t == k) return k;
    // "a/e/17" is named "a/e/N", so nennen sees one sentence for a whole run of numbers and says
    // it once.
    if (t.starts_with("a/e/") || t.starts_with("b/e/")) return std::string(t.substr(0, 4)) + "N";
    if (t.starts_with("s/")) return "s/SID";
    return "a topic of its own";
}

// The order in which what the broker kept is read: who holds the seats
// before what they sent.
int rang(Nachricht::Art a) {
    using A = Nachricht::Art;
    switch (a) {
    // First, so that a restarted seat a learns from its own announcement whom it let in before it
    // reads the claim on b/sitz, which may by then be a rival's.
    case A::raum: return 0;
    case A::sitz: return 1;
    case A::geheimnis: return 2;
    case A::ereignis: return 3;
    case A::stand: return 4;
    // Acknowledgements come last: quittung_lesen drops one that counts more of this side's events
    // than have been read back so far.
    default: return 5;
    }
}

}  // namespace

// An empty code makes a new room, any other joins one. A failure here leaves the object usable but
// dead: fehler_ is set, nothing is connected, and arbeiten returns at once.
Raum::Raum(std::unique_ptr<Leitung> l, Raumwahl w) : leitung(std::move(l)), wahl(std::move(w)) {
    if (!wahl.melden) wahl.melden = [](const std::string& z) { std::fprintf(stderr, "zelmor: %s\n", z.c_str()); };
    verbindung_seit = gegenueber_seit_ = Netzuhr::now();
    std::optional<Sitzdaten> gehalten;
    if (wahl.code.empty()) {
        auto c = raumcode_neu();
        if (!c) {
            scheitern("the system gives no random numbers for a room code");
            return;
        }
        code_ = *c;
    } else {
        auto c = raumcode_lesen(wahl.code);
        if (!c) {
            scheitern("that is no room code: it has 16 letters and digits, as in XXXX-XXXX-XXXX-XXXX");
            return;
        }
        code_ = *c;
        std::string f;
        // Neither a text nor a reason in f means there is just no kept seat: nothing is said and a
        // fresh one is made below.
        if (auto text = wahl.ablage.nehmen(code_, f)) {
            gehalten = sitzdaten_lesen(*text);
            if (!gehalten) {
                nennen("the seat kept for room " + code_ + " is damaged; joining afresh");
                wahl.ablage.loeschen();
            }
        } else if (!f.empty()) {
            nennen(f + "; joining room " + code_ + " afresh");
        }
    }
    // A restored seat takes its old sid and number. With new ones the other side would drop its
    // messages as a stranger's, or as carrying another commitment.
    if (gehalten) {
        sitz_ = gehalten->sitz;
        sid_ = gehalten->sid;
        geheimnis_ = gehalten->geheimnis;
    } else {
        sitz_ = wahl.code.empty() ? Sitz::a : Sitz::b;
        // 8 random bytes give the 16 hex digits a sid has.
        uint8_t s[8];
        if (!zufall_fuellen(s) || !zufall_fuellen(geheimnis_)) {
            scheitern("the system gives no random numbers");
            return;
        }
        sid_ = hex_text(s);
        neu = true;
    }
    eigene().zusage = zusage(geheimnis_);
    eigene().geheimnis = geheimnis_;
    // Seat a belongs to this side from the start. Seat b is sure only when an announcement from a
    // names this sid, so a joiner goes on without sitz_sicher here.
    if (sitz_ == Sitz::a) {
        eigene().sid = sid_;
        sitz_sicher = true;
        if (neu) behalten();
    }
    praefix = raum_praefix(code_);
    // The will has to be ready at connect time: the broker publishes it when this side's line
    // breaks, and the other side then reads "away". The subscription covers the whole room, so
    // this side's own messages come back too; the mark relies on that.
    Nachricht wille = nachricht(Nachricht::Art::stand);
    wille.stand = Stand::weg;
    leitung->verbinden("zelmor-" + sid_, botschaft(wille), {1, true, verfall_s}, praefix + "#");
}

Raum::~Raum() = default;

// Waits up to ms for messages, then does what is due. The wait is cut to the next deadline: with
// ms 2000 and a mark sent 400 ms ago it lasts at most 600 ms.
void Raum::arbeiten(int ms) {
    if (!fehler_.empty() || beendet_) return;
    auto bis = Netzuhr::now() + std::chrono::milliseconds(ms);
    if (leitung->verbunden()) {
        if (!aufgeholt_) bis = std::min(bis, marke_um + wiederholung);
        if (wiederholen_faellig()) bis = std::min(bis, gesendet_um + wiederholung);
        if (suche_bis) bis = std::min(bis, *suche_bis);
    }
    // Rounded up, so that the wait does not end just before the deadline and leave the work for
    // another round. A deadline already past gives 0.
    const auto warten = std::chrono::ceil<std::chrono::milliseconds>(bis - Netzuhr::now()).count();
    const auto botschaften = leitung->arbeiten(int(std::max<int64_t>(warten, 0)));
    if (leitung->verbunden() != war_verbunden) {
        war_verbunden = leitung->verbunden();
        verbindung_seit = Netzuhr::now();
    }
    // A broker that cannot be reached: each reason once, however often the
    // line comes and goes.
    if (const std::string f = leitung->fehler(); !f.empty() && leitung_gesagt.insert(f).second) wahl.melden(f);
    // The count is compared, not the connected flag: a line lost and regained within one call
    // would leave the flag as it was, and the state would not be announced again.
    if (leitung->verbindungen() != gesehene_verbindungen) {
        gesehene_verbindungen = leitung->verbindungen();
        neu_verbunden();
    }
    // A message can end the room, and then the rest of the batch is not read.
    for (const Botschaft& b : botschaften) {
        empfangen(b);
        if (!fehler_.empty() || beendet_) return;
    }
    if (!leitung->verbunden()) return;
    const auto jetzt = Netzuhr::now();
    if (!aufgeholt_ && jetzt - marke_um >= wiederholung) markieren();
    if (suche_bis && jetzt >= *suche_bis) return scheitern("there is no room " + code_ + " on this broker");
    // Small portions each second while the other side is there; a new connection sends up to
    // auf_einmal at once.
    if (wiederholen_faellig() && jetzt - gesendet_um >= wiederholung) wiederholen(16);
    if (gehend) abschliessen();
}

// Hands out each event once, in order, with gereicht as the cursor. For this side's own seat that
// yields the events read back after a restart, which the caller replays.
std::optional<Ereignis> Raum::naechstes(Sitz s) {
    Seite& z = seite(s);
    if (z.gereicht >= z.ereignisse.size()) return std::nullopt;
    return z.ereignisse[z.gereicht++];
}

uint32_t Raum::senden(Ereignis e) {
    Seite& s = eigene();
    // Refused with 0 until the seed is made and this side's history is read back, free of gaps and
    // fully handed out by naechstes; before that the next number is not settled. Quitting goes
    // through verlassen instead.
    if (!fehler_.empty() || gehend || beendet_ || !aufgeholt_ || !saat_ || s.gereicht != s.ereignisse.size() ||
        !s.wartend.empty() || e.art == Ereignis::Art::verlassen || s.ereignisse.size() >= ereignis_nr_max)
        return 0;
    // With 3 events recorded the new one is number 4; number n stands at index n - 1.
    e.n = uint32_t(s.ereignisse.size()) + 1;
    Nachricht n = nachricht(Nachricht::Art::ereignis);
    n.ereignis = e;
    // What the other side would drop is not sent.
    std::string grund;
    if (!nachricht_lesen(nachricht_thema(n), nachricht_inhalt(n), grund)) return 0;
    eintragen(n);
    return e.n;
}

// Recorded before it is sent, so that the copy the broker sends back matches in ereignis_lesen and
// is passed over in silence. The cursor moves along, or naechstes would hand the event out as one
// to replay.
void Raum::eintragen(const Nachricht& n) {
    Seite& s = eigene();
    s.ereignisse.push_back(n.ereignis);
    s.gereicht = uint32_t(s.ereignisse.size());
    schicken(n);
    gesendet_um = Netzuhr::now();
}

// Only begins the leaving: the caller goes on calling arbeiten until beendet_ is set, as
// partie_beenden does for a limited number of rounds.
void Raum::verlassen() {
    if (!fehler_.empty() || beendet_ || gehend) return;
    if (!sitz_sicher || !aufgeholt_) {
        // No seat taken yet: nothing for the other side to know.
        leitung->trennen();
        wahl.ablage.loeschen();
        beendet_ = true;
        return;
    }
    Nachricht n = nachricht(Nachricht::Art::ereignis);
    n.ereignis.art = Ereignis::Art::verlassen;
    n.ereignis.n = uint32_t(eigene().ereignisse.size()) + 1;
    eintragen(n);
    // From here senden refuses, so the quitting event stays the last of this seat.
    gehend = true;
    Nachricht st = nachricht(Nachricht::Art::stand);
    st.stand = Stand::gegangen;
    schicken(st);
}

// Ends the room for good: with fehler_ set, arbeiten, senden and verlassen return at once. The
// other side is told only if this one holds its seat and has caught up; a joiner turned away must
// not speak for seat b.
void Raum::scheitern(const std::string& satz) {
    fehler_ = satz;
    wahl.melden(satz);
    if (!leitung) return;
    if (sitz_sicher && aufgeholt_) {
        Nachricht st = nachricht(Nachricht::Art::stand);
        st.stand = Stand::gegangen;
        schicken(st);
    }
    leitung->trennen();
    // The seat is lost with the room: a restart would fail the same way.
    wahl.ablage.loeschen();
}

// Each sentence is said once. After 100 different ones the next is replaced by a closing line, and
// later ones are swallowed, so neither the output nor the set grows without bound.
void Raum::nennen(const std::string& satz) {
    if (verstummt || genannt.count(satz)) return;
    if (genannt.size() == genannt_max) {
        verstummt = true;
        wahl.melden("room " + code_ + ": more messages dropped, not named");
        return;
    }
    genannt.insert(satz);
    wahl.melden(satz);
}

void Raum::fremd(const Nachricht& n) {
    nennen("room " + code_ + ": a message from " + n.sid + ", who holds no seat there, dropped");
}

// A seat that cannot be stored is no failure: the game goes on, and only the return after a
// restart is lost.
void Raum::behalten() {
    const std::string w = wahl.ablage.schreiben(code_, sitz_, sitzdaten_text({sitz_, sid_, geheimnis_}));
    if (!w.empty()) nennen(w + "; a restart will not find this seat");
}

Nachricht Raum::nachricht(Nachricht::Art art) const {
    Nachricht n;
    n.art = art;
    n.sitz = sitz_;
    n.sid = sid_;
    return n;
}

Botschaft Raum::botschaft(const Nachricht& n) const {
    // The full topic, prefix included, goes into the seal; empfangen passes the topic it received
    // to entsiegeln, so the two must have the same form.
    const std::string thema = praefix + nachricht_thema(n);
    return {thema, versiegeln(code_, thema, nachricht_inhalt(n))};
}

void Raum::schicken(const Nachricht& n, bool behalten) { leitung->senden(botschaft(n), {1, behalten, verfall_s}); }

void Raum::markieren() {
    // Not retained: a side restarted with the same sid would otherwise be sent its old mark and
    // could take it for the end of the kept messages.
    schicken(nachricht(Nachricht::Art::marke), false);
    marke_um = Netzuhr::now();
}

void Raum::neu_verbunden() {
    // The broker sends all it keeps of the room again; until the mark comes
    // back after it, a new side does not know where it stands.
    if (!aufgeholt_) return markieren();
    ankuendigen();
    // Presence has to be said again, since the broker may have published the will while the line
    // was down. Numbers, acknowledgement and open events follow in case they were lost with it.
    if (sitz_sicher) {
        Nachricht st = nachricht(Nachricht::Art::stand);
        st.stand = gehend ? Stand::gegangen : Stand::da;
        schicken(st);
        aufdecken();
        quittieren();
        wiederholen(auf_einmal);
    }
    // Last, because the lines above write to the very topics that are to be emptied.
    if (geraeumt) raeumen();
}

void Raum::empfangen(const Botschaft& b) {
    if (!b.thema.starts_with(praefix)) {
        nennen("room " + code_ + ": a message from outside the room dropped");
        return;
    }
    // Checked before the seal: an emptied topic carries none and would be reported as a bad
    // message.
    if (b.inhalt.empty()) return;  // a topic cleared
    const std::string_view thema = std::string_view(b.thema).substr(praefix.size());
    // A payload too large is not even hashed: it is read as it came, and
    // dropped for its size.
    const auto inhalt = b.inhalt.size() > siegel_laenge + nachricht_max ? std::optional<std::string_view>(b.inhalt)
                                                                        : entsiegeln(code_, b.thema, b.inhalt);
    if (!inhalt) return nennen("room " + code_ + ": a message on " + thema_art(thema) +
                               " dropped: its seal is wrong or missing (from someone without the room's code?)");
    std::string grund;
    const auto n = nachricht_lesen(thema, *inhalt, grund);
    if (!n) {
        if (!grund.empty()) nennen("room " + code_ + ": a message on " + thema_art(thema) + " dropped: " + grund);
        return;
    }
    if (n->art == Nachricht::Art::marke) {
        // The other side's marks, and a second answer to a repeated mark of its own, mean nothing
        // here.
        if (n->sid == sid_ && !aufgeholt_) aufholen_fertig();
        return;
    }
    if (aufgeholt_) verarbeiten(*n);
    else if (puffer.size() < puffer_max) puffer.push_back(*n);
    else nennen("room " + code_ + ": too many messages before it was read; dropped");
}

void Raum::aufholen_fertig() {
    // Stable, so that messages of one rank keep the order they came in. Events out of order are
    // sorted out by ereignis_lesen.
    std::stable_sort(puffer.begin(), puffer.end(),
                     [](const Nachricht& x, const Nachricht& y) { return rang(x.art) < rang(y.art); });
    for (const Nachricht& n : puffer) {
        verarbeiten(n);
        if (!fehler_.empty()) return;
    }
    puffer.clear();
    // Set only after the loop: while it is false, ereignis_lesen takes this side's own events as
    // history and sends no acknowledgements, and raum_lesen leaves the seat to sitz_nehmen.
    aufgeholt_ = true;
    sitz_nehmen();
}

// Seat a announces itself and carries on. For b there are four cases: no seat a known yet, so
// wait; b held by another, so full; b already this sid, a return; b free, so claim it and wait for
// a's answer in raum_lesen.
void Raum::sitz_nehmen() {
    if (sitz_ == Sitz::a) {
        ankuendigen();
        bestaetigt();
        wiederholen(auf_einmal);
        return;
    }
    const std::string& b = seite(Sitz::b).sid;
    if (seite(Sitz::a).sid.empty()) {
        // The grace time starts once; arbeiten gives up when it runs out, and raum_lesen comes
        // back here if seat a appears before.
        if (!suche_bis) suche_bis = Netzuhr::now() + wahl.nachsicht;
        return;
    }
    suche_bis.reset();
    if (!b.empty() && b != sid_) return scheitern("the room " + code_ + " is full");
    if (b == sid_) {
        bestaetigt();
        wiederholen(auf_einmal);
        return;
    }
    // Stored before the claim goes out, so that a restart between the claim and a's answer comes
    // back with the sid that a may have let in.
    if (neu) behalten();
    ankuendigen();
}

void Raum::verarbeiten(const Nachricht& n) {
    using A = Nachricht::Art;
    switch (n.art) {
    case A::raum: return raum_lesen(n);
    case A::sitz: return anspruch_lesen(n);
    case A::geheimnis: return geheimnis_lesen(n);
    case A::stand: return stand_lesen(n);
    case A::quittung: return quittung_lesen(n);
    case A::ereignis: return ereignis_lesen(n);
    case A::marke: return;
    }
}

// Whether the sender holds the seat its topic belongs to; if not, the message is named and
// dropped. For its own seat sid_ is used, since a joiner's entry for b is empty until a lets it
// in. A seat without a known holder accepts nobody.
bool Raum::vom_halter(const Nachricht& n) {
    const std::string& halter = n.sitz == sitz_ ? sid_ : seite(n.sitz).sid;
    if (!halter.empty() && n.sid == halter) return true;
    fremd(n);
    return false;
}

// The first announcement fixes seat a's sid and commitment, and the first one naming a seat b
// fixes that too; later ones must agree. A restarted seat a gets its b back here from its own
// announcement.
void Raum::raum_lesen(const Nachricht& n) {
    Seite& a = seite(Sitz::a);
    const bool gesucht = suche_bis.has_value();
    if (a.sid.empty()) {
        a.sid = n.sid;
        a.zusage = n.zusage;
    } else if (n.sid != a.sid) {
        return fremd(n);
    } else if (*a.zusage != n.zusage) {
        return nennen("room " + code_ + ": seat a's announcement with another commitment dropped");
    }
    Seite& b = seite(Sitz::b);
    if (!n.b_sid.empty() && !b.sid.empty() && (b.sid != n.b_sid || *b.zusage != n.b_zusage))
        return nennen("room " + code_ + ": seat a's announcement with another seat b dropped");
    const bool eingelassen = !n.b_sid.empty() && b.sid.empty();
    if (eingelassen) {
        b.sid = n.b_sid;
        b.zusage = n.b_zusage;
    }
    // Seat a has nothing more to decide, and a joiner still catching up leaves it to sitz_nehmen,
    // which runs after the whole buffer.
    if (sitz_ != Sitz::b || !aufgeholt_) return;
    if (gesucht) sitz_nehmen();
    else if (eingelassen && b.sid != sid_) scheitern("the room " + code_ + " is full");
    else if (eingelassen) bestaetigt();
}

void Raum::anspruch_lesen(const Nachricht& n) {
    if (sitz_ == Sitz::b) return;  // its own claim, or a rival's: seat a decides
    Seite& b = seite(Sitz::b);
    // The first claim wins. The new announcement carries b's sid, which is b's answer, and with
    // b's commitment known a may reveal its number.
    if (b.sid.empty()) {
        b.sid = n.sid;
        b.zusage = n.zusage;
        ankuendigen();
        aufdecken();
        return;
    }
    // A rival gets no reply of its own; it finds the room full from the announcement that names b.
    // The same claim read again passes silently.
    if (n.sid != b.sid) {
        nennen("room " + code_ + ": " + n.sid + " tried to join, but the room is full");
    } else if (n.zusage != *b.zusage) {
        nennen("room " + code_ + ": seat b's claim with another commitment dropped");
    }
}

void Raum::geheimnis_lesen(const Nachricht& n) {
    // The holder is checked first, so that a stranger writing on this side's own topic is still
    // named. This side's own echo then ends here.
    if (!vom_halter(n) || n.sitz == sitz_) return;
    Seite& s = seite(n.sitz);
    if (s.geheimnis && *s.geheimnis != n.geheimnis)
        return nennen("room " + code_ + ": seat " + name(n.sitz) + "'s number revealed again, another, dropped");
    s.geheimnis = n.geheimnis;
    saat_pruefen();
}

void Raum::stand_lesen(const Nachricht& n) {
    // Its own (or its will from before a restart) tells this side nothing.
    if (!vom_halter(n) || n.sitz == sitz_) return;
    Gegenueber g = Gegenueber::gegangen;
    if (n.stand == Stand::weg) g = Gegenueber::weg;
    // Here after away becomes "back", and repeated presence keeps it so; without an absence
    // before, it is plain "here".
    if (n.stand == Stand::da)
        g = gegenueber_ == Gegenueber::weg || gegenueber_ == Gegenueber::zurueck ? Gegenueber::zurueck : Gegenueber::da;
    // The time moves only on a change: a repeated "away" must not restart the absence that
    // partie.cpp measures against its limit.
    if (g != gegenueber_) {
        gegenueber_ = g;
        gegenueber_seit_ = Netzuhr::now();
    }
}

void Raum::quittung_lesen(const Nachricht& n) {
    if (!vom_halter(n) || n.sitz == sitz_) return;
    Seite& e = eigene();
    // With 5 events sent, a bis of 7 cannot be true. Taken over, it would make later events count
    // as acknowledged and never be sent again.
    if (n.bis > e.ereignisse.size())
        return nennen("room " + code_ + ": seat " + name(n.sitz) +
                      " acknowledged events this side has not sent; dropped");
    // An acknowledgement covers everything up to bis, and an older one arriving late must not take
    // that back.
    e.quittiert = std::max(e.quittiert, n.bis);
}

// Builds a list without gaps from events in any order. With 1 to 3 recorded, 5 waits in wartend;
// when 4 comes, both are appended and 5 are acknowledged.
void Raum::ereignis_lesen(const Nachricht& n) {
    if (!vom_halter(n)) return;
    Seite& s = seite(n.sitz);
    const Ereignis& e = n.ereignis;
    const std::string wer = "room " + code_ + ": seat " + name(n.sitz) + "'s event ";
    if (e.n <= s.ereignisse.size()) {
        if (!(s.ereignisse[e.n - 1] == e)) nennen(wer + "that differs from the one of its number dropped");
        return;
    }
    // After catching up, this side's own events are all recorded by eintragen before they are
    // sent, so a further number comes from elsewhere under the same sid.
    if (n.sitz == sitz_ && aufgeholt_)
        return nennen(wer + "that this side did not send dropped (is the room open twice?)");
    if (e.n > s.ereignisse.size() + 1) {
        const auto da = s.wartend.find(e.n);
        if (da != s.wartend.end()) {
            if (!(da->second == e)) nennen(wer + "that differs from the one of its number dropped");
        } else if (s.wartend.size() >= wartend_max) {
            nennen(wer + "after too long a gap dropped");
        } else {
            s.wartend.emplace(e.n, e);
        }
        return;
    }
    s.ereignisse.push_back(e);
    while (!s.wartend.empty() && s.wartend.begin()->first == s.ereignisse.size() + 1) {
        s.ereignisse.push_back(s.wartend.begin()->second);
        s.wartend.erase(s.wartend.begin());
    }
    // While catching up nothing is acknowledged; bestaetigt sends one acknowledgement for all of
    // it afterwards.
    if (n.sitz != sitz_ && aufgeholt_) quittieren();
}

void Raum::bestaetigt() {
    // First, because aufdecken, quittieren and saat_pruefen do nothing without it. The check at
    // the end is needed when the other's number was already read from the buffer.
    sitz_sicher = true;
    Nachricht st = nachricht(Nachricht::Art::stand);
    st.stand = Stand::da;
    schicken(st);
    aufdecken();
    quittieren();
    saat_pruefen();
}

void Raum::aufdecken() {
    // Only once the other's commitment is in: then neither can choose.
    if (!sitz_sicher || !andere().zusage) return;
    Nachricht r = nachricht(Nachricht::Art::geheimnis);
    r.geheimnis = geheimnis_;
    schicken(r);
}

void Raum::saat_pruefen() {
    Seite& o = andere();
    // Called from wherever the last missing piece may arrive; until all are there it does nothing,
    // and a seed once made stays.
    if (saat_ || !sitz_sicher || !o.geheimnis || !o.zusage) return;
    if (zusage(*o.geheimnis) != *o.zusage)
        return scheitern("out of step in room " + code_ + ": the other side's number does not match its commitment");
    // Seat a's number goes first on both machines, not this side's own, so that both compute the
    // same seed.
    saat_ = ::saat(*seite(Sitz::a).geheimnis, *seite(Sitz::b).geheimnis);
}

// Seat a repeats its announcement with the b it has let in; b repeats its claim only until it is
// confirmed.
void Raum::ankuendigen() {
    if (sitz_ == Sitz::a) {
        Nachricht r = nachricht(Nachricht::Art::raum);
        r.zusage = zusage(geheimnis_);
        const Seite& b = seite(Sitz::b);
        if (!b.sid.empty()) {
            r.b_sid = b.sid;
            r.b_zusage = *b.zusage;
        }
        schicken(r);
    } else if (!sitz_sicher) {
        Nachricht s = nachricht(Nachricht::Art::sitz);
        s.zusage = zusage(geheimnis_);
        schicken(s);
    }
}

void Raum::quittieren() {
    if (!sitz_sicher) return;
    Nachricht q = nachricht(Nachricht::Art::quittung);
    // Counts the events without a gap: with 1 to 3 recorded and 5 waiting, bis is 3.
    q.bis = uint32_t(andere().ereignisse.size());
    schicken(q);
}

bool Raum::wiederholen_faellig() const {
    // While the other side is away, what it will find retained is enough;
    // once it is back, what the broker may have lost is sent again.
    const Seite& s = seiten[uint8_t(sitz_)];
    return s.quittiert < s.ereignisse.size() &&
           (gegenueber_ == Gegenueber::da || gegenueber_ == Gegenueber::zurueck);
}

// Starts after the last acknowledged event: with 3 of 40 acknowledged and a limit of 16, numbers 4
// to 19 go out, and the same ones again until an acknowledgement moves the start. The receiver
// passes over equal copies.
void Raum::wiederholen(uint32_t hoechstens) {
    const Seite& s = eigene();
    for (uint32_t i = s.quittiert; i < s.ereignisse.size() && i < s.quittiert + hoechstens; ++i) {
        Nachricht n = nachricht(Nachricht::Art::ereignis);
        n.ereignis = s.ereignisse[i];
        schicken(n);
    }
    gesendet_um = Netzuhr::now();
}

// Runs on each pass while leaving. If the other side is still in the room, it waits until that
// side has acknowledged everything, the quitting event included.
void Raum::abschliessen() {
    const auto& fort = andere().ereignisse;
    const bool anderer_weg = andere().sid.empty() || gegenueber_ == Gegenueber::gegangen ||
                             (!fort.empty() && fort.back().art == Ereignis::Art::verlassen);
    if (!anderer_weg && eigene().quittiert < eigene().ereignisse.size()) return;
    // The last to leave clears the room.
    if (anderer_weg && !geraeumt) {
        geraeumt = true;
        raeumen();
    }
    // Disconnecting now could lose what is still outstanding. A clearing counts only if it went
    // out on the present connection; after a reconnect neu_verbunden sends it again.
    if (leitung->ausstehend() || (geraeumt && raeum_verbindung != leitung->verbindungen())) return;
    leitung->trennen();
    wahl.ablage.loeschen();
    beendet_ = true;
}

// An empty retained message makes the broker forget a topic. Marks are not listed, since they are
// not retained.
void Raum::raeumen() {
    std::vector<std::string> themen = {"raum", "b/sitz", "a/r", "b/r", "a/da", "b/da", "a/q", "b/q"};
    for (Sitz s : {Sitz::a, Sitz::b}) {
        const Seite& z = seite(s);
        // Waiting events have topics too: with 1 to 3 recorded and 5 waiting, numbers 1 to 5 are
        // cleared, the gap included.
        const uint32_t bis = z.wartend.empty() ? uint32_t(z.ereignisse.size()) : z.wartend.rbegin()->first;
        for (uint32_t i = 1; i <= bis; ++i) themen.push_back(std::string(name(s)) + "/e/" + std::to_string(i));
    }
    // Sent without botschaft, because a seal would make the payload non-empty and the topic would
    // stay.
    for (const std::string& t : themen) leitung->senden({praefix + t, ""}, {1, true, 0});
    raeum_verbindung = leitung->verbindungen();
}
