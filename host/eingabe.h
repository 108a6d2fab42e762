#pragma once
// The one owner of input. Every source (the window, the port's keys, a
// script) hands it what happened, stamped with the machine time it
// happened; the mouse driver's polls take it in order. A poll takes the
// states whose time has come up to the next change of the buttons, which
// it delivers only if the buttons it replaces were read in two polls (the
// game reads the position and the buttons in separate polls) and not in
// the same poll as a jump of the pointer (the game would see the press
// where the pointer was before). So a press and its release between two
// polls both reach the game, in order, however late or early a host runs.
// What happened while the game read no mouse for longer than two
// refreshes (a pause, an animation) is seen as the mouse was at the end,
// as the driver would have shown it: a click made then never arrives.
// What each poll took from the queue, and every key that is not a click,
// is told to the one who observes it (host/abfrage.h).
#include <cstdint>

#include "host/abfrage.h"
#include "host/tasten.h"
#include "pc/wirt.h"

inline constexpr uint16_t alle_knoepfe = 7;

// Times never go back: a stamp before the last one counts as the last one,
// and one at or before the last poll as the microsecond after it.
void eingabe_bewegen(uint64_t t, int16_t x, int16_t y);
void eingabe_druecken(uint64_t t, uint16_t knoepfe);
void eingabe_loslassen(uint64_t t, uint16_t knoepfe);
// The other side's pointer (a game over the network): a whole state,
// which no filter holds back.
void eingabe_fremd(uint64_t t, Zeiger z);
// A filter of the player's input (the network part's): a move or a press
// (druck) it refuses does not reach the queue, and a refused press takes
// its release along. nullptr: everything passes.
void eingabe_filtern(bool (*zulassen)(Zeiger neu, bool druck));

// One of the port's keys. Esc or Space: the click it stands for, if the
// screen shown now waits for it (host/spielkunde.h); otherwise it is
// dropped. The others act on the port (host/tasten.h; F12 saves no
// picture without foto).
void eingabe_taste(Taste taste, bool foto = true);
// Any key of the keyboard came (the text screen's wait for a key); whether
// one came since the last call.
void eingabe_irgendeine_taste();
bool eingabe_taste_abholen();
// nullptr: nobody observes.
void eingabe_beobachten(const Beobachter* b);

// The mouse driver's poll at machine time now.
Zeiger eingabe_abfragen(uint64_t now);
// The rest of the intro runs at once (Esc): the host lets its time pass
// without waiting, and the polls answer each of its waits for a click.
bool eingabe_eilt();
void eingabe_zuruecksetzen();
