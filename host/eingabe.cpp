#include "host/eingabe.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "host/augenblick.h"
#include "host/spielkunde.h"
#include "pc/uhr.h"

namespace {

struct Eintrag {
    uint64_t t;
    Zeiger z;
    bool verpasst = false;  // happened while the game read no mouse
};

// A fixed ring: a flood of moves collapses, every change of the buttons stays.
constexpr uint32_t platz = 1024;
// Longer without a poll, and the game did not wait for input.
constexpr uint64_t pause_us = 2 * 1000000 / retrace_hz;
Eintrag schlange[platz];
uint32_t vorn = 0, anzahl = 0;

Zeiger zuletzt;          // as the sources left it
uint64_t zuletzt_t = 0;
Zeiger geliefert;        // as the game read it last
int gelesen = 2;         // polls that have read the buttons as they are now
int64_t letzte_abfrage = -1;
std::optional<Taste> offen;  // a key whose click comes later
bool eilt = false;
uint32_t eil_abfragen = 0;
bool irgendeine = false;  // a key since the text screen last asked
const Beobachter* beobachter = nullptr;
bool (*filter)(Zeiger neu, bool druck) = nullptr;
uint16_t abgewiesen = 0;  // buttons held whose press the filter refused

Eintrag& an(uint32_t i) { return schlange[(vorn + i) % platz]; }

void entnehmen() {
    vorn = (vorn + 1) % platz;
    --anzahl;
}

// Drops the first of two entries with the same buttons: a move the game
// never read. False when every entry changes the buttons.
bool zusammenlegen() {
    for (uint32_t i = 0; i + 1 < anzahl; ++i)
        if (an(i).z.tasten == an(i + 1).z.tasten) {
            for (uint32_t k = i; k > 0; --k) an(k) = an(k - 1);
            entnehmen();
            return true;
        }
    return false;
}

void einreihen(uint64_t t, Zeiger z) {
    zuletzt = z;
    // What comes after a poll happened after it, also in the same
    // microsecond of machine time.
    zuletzt_t = std::max({zuletzt_t, t, uint64_t(letzte_abfrage + 1)});
    if (anzahl == platz && an(anzahl - 1).z.tasten == z.tasten) {
        an(anzahl - 1) = {zuletzt_t, z};
        return;
    }
    if (anzahl == platz && !zusammenlegen()) return;
    an(anzahl++) = {zuletzt_t, z};
}

void klicken(uint64_t t, const Tastenklick& k) {
    const Zeiger vorher = zuletzt;
    if (k.art == Tastenklick::dort) eingabe_bewegen(t, k.x, k.y);
    eingabe_druecken(t, 1);
    eingabe_loslassen(t, 1);
    if (k.art == Tastenklick::dort) eingabe_bewegen(t, vorher.x, vorher.y);
}

void wirken(uint64_t t, Taste taste) {
    Tastenklick k = spielkunde().taste(taste);
    offen.reset();
    switch (k.art) {
    case Tastenklick::keiner: break;
    case Tastenklick::hier:
    case Tastenklick::dort: klicken(t, k); break;
    case Tastenklick::vorspann_ende:
        eilt = true;
        eil_abfragen = 0;
        if (beobachter) beobachter->taste(augenblick(), taste);
        break;
    case Tastenklick::spaeter: offen = taste; break;
    }
}

}  // namespace

void eingabe_bewegen(uint64_t t, int16_t x, int16_t y) {
    Zeiger z = zuletzt;
    z.x = x;
    z.y = y;
    if ((z.x != zuletzt.x || z.y != zuletzt.y) && (!filter || filter(z, false))) einreihen(t, z);
}

void eingabe_druecken(uint64_t t, uint16_t knoepfe) {
    Zeiger z = zuletzt;
    z.tasten = uint16_t(z.tasten | knoepfe);
    if (z.tasten == zuletzt.tasten) return;
    if (filter && !filter(z, true)) {
        abgewiesen = uint16_t(abgewiesen | (z.tasten & ~zuletzt.tasten));
        return;
    }
    einreihen(t, z);
}

void eingabe_loslassen(uint64_t t, uint16_t knoepfe) {
    // The release of a press that was refused goes with it.
    const uint16_t mit = uint16_t(knoepfe & abgewiesen);
    abgewiesen = uint16_t(abgewiesen & ~mit);
    Zeiger z = zuletzt;
    z.tasten = uint16_t(z.tasten & ~(knoepfe & ~mit));
    if (z.tasten != zuletzt.tasten) einreihen(t, z);
}

void eingabe_fremd(uint64_t t, Zeiger z) {
    if (z.x != zuletzt.x || z.y != zuletzt.y || z.tasten != zuletzt.tasten) einreihen(t, z);
}

void eingabe_filtern(bool (*zulassen)(Zeiger neu, bool druck)) {
    filter = zulassen;
    abgewiesen = 0;
}

void eingabe_taste(Taste taste, bool foto) {
    if (taste == Taste::esc || taste == Taste::space) return wirken(uhr_us(), taste);
    if (beobachter) beobachter->taste(augenblick(), taste);
    tasten_wirken(taste, foto);
}

void eingabe_irgendeine_taste() { irgendeine = true; }
bool eingabe_taste_abholen() { return std::exchange(irgendeine, false); }
void eingabe_beobachten(const Beobachter* b) { beobachter = b; }

Zeiger eingabe_abfragen(uint64_t now) {
    // A key waiting for its moment acts before this poll reads anything,
    // as a key pressed just before it would.
    if (offen) wirken(now, *offen);
    if (eilt && !spielkunde().im_vorspann()) eilt = false;
    Abfrage a{now, geliefert};
    if (eilt) {
        a.eilt = true;
        if (beobachter) beobachter->abfrage(a);
        // Two polls up, two down: each of the intro's waits sees a fresh press.
        Zeiger z = geliefert;
        z.tasten = eil_abfragen++ / 2 % 2 ? 1 : 0;
        return z;
    }
    if (int64_t(now) > letzte_abfrage + int64_t(pause_us))
        for (uint32_t i = 0; i < anzahl; ++i)
            if (int64_t(an(i).t) > letzte_abfrage && an(i).t + pause_us < now) an(i).verpasst = true;
    letzte_abfrage = int64_t(now);
    bool gesprungen = false;
    while (anzahl > 0 && an(0).t <= now) {
        if (an(0).verpasst) {
            // What happened while the game read no mouse: as it was at the
            // end, as the driver would have shown it, the buttons before
            // held through all of it.
            Zeiger z = geliefert;
            uint32_t n = 0;
            while (n < anzahl && an(n).verpasst) z = an(n++).z;
            if (z.tasten != geliefert.tasten) gelesen = 0;
            geliefert = z;
            a.verpasst_anfang = Eingang{an(0).t, an(0).z};
            a.verpasst = Eingang{an(n - 1).t, z};
            while (n--) entnehmen();
            break;
        }
        const Zeiger z = an(0).z;
        bool woanders = z.x != geliefert.x || z.y != geliefert.y;
        if (z.tasten == geliefert.tasten) {
            gesprungen |= woanders;
            geliefert = z;
            if (!a.weg && (z.x != a.vorher.x || z.y != a.vorher.y)) a.weg = Eingang{an(0).t, z};
            a.lauf = Eingang{an(0).t, z};
            entnehmen();
            continue;
        }
        if (gelesen < 2 || gesprungen) break;
        if (woanders) {
            // Where it happened first, the buttons with the next poll.
            geliefert.x = z.x;
            geliefert.y = z.y;
            a.dahin = Eingang{now, geliefert};
            break;
        }
        geliefert = z;
        gelesen = 0;
        a.knopf = Eingang{an(0).t, z};
        entnehmen();
        break;
    }
    gelesen = std::min(gelesen + 1, 2);
    if (anzahl) a.wartend = an(0).t;
    if (beobachter) beobachter->abfrage(a);
    return geliefert;
}

bool eingabe_eilt() { return eilt; }

void eingabe_zuruecksetzen() {
    vorn = anzahl = 0;
    zuletzt = geliefert = Zeiger{};
    zuletzt_t = 0;
    gelesen = 2;
    letzte_abfrage = -1;
    offen.reset();
    eilt = false;
    irgendeine = false;
    beobachter = nullptr;
    filter = nullptr;
    abgewiesen = 0;
}
