#pragma once
// The port's keys reach the game as the mouse it reads: a click at a place
// meant for one screen, or the rest of the intro run through at once with
// a fresh press whenever it waits for one. The game sees nothing else.
#include <cstdint>
#include <optional>

#include "pc/wirt.h"

struct Ersatzklick {
    const char* schirm;                       // the screen it is meant for
    std::optional<Zeiger> ort;                // where; none: at the pointer
    bool wartet_im_zug = false;               // waits through the computer's move and a pick
};

// One click at a time: a key while one is under way does nothing. The
// click is dropped when another screen comes before the game has seen it.
void klick_geben(const Ersatzklick& k);
void vorspann_ueberspringen();
// True while the rest of the intro runs: its time passes at once and
// nothing of it is shown.
bool vorspann_eilt();
// The pointer as the mouse driver reports it on this poll.
Zeiger zeiger_fuer_spiel(const Zeiger& echt);
void ersatzklick_zuruecksetzen();
