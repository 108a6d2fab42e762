#pragma once
// The boxes where a click counts on the game's screens, as the game tests
// them (the menu's, a question's buttons, the panel's abort area), and the
// board's cells; and where a finger means one of them: a tap on a menu
// row, its label or its box, or just beside a question's small button.
#include <cstdint>
#include <optional>

#include "game/zustand.h"
#include "wissen/knoepfe.h"

enum class Kasten : uint8_t {
    gleich, voll, luecken, los, staerke,      // the menu's left column
    computer, zweiter, richtung, ton, ende,   // its right column
    nein, ja,                                 // a question's buttons
    abbruch,                                  // the panel's abort area in a game
};

// Where a click on the box lands, inside it.
Knopf kasten_punkt(Kasten k);
// The box a click at (x, y) hits on screen s, as the game tests it.
std::optional<Kasten> kasten_bei(Schirm s, int16_t x, int16_t y);
// The box a finger's tap at (x, y) means on screen s: the one it hits, or
// the one whose row or margin it lands on.
std::optional<Kasten> kasten_fuer_finger(Schirm s, int16_t x, int16_t y);

// The board: the cell under (x, y), as the turn loop finds it, and where
// a click on a cell lands.
struct Zelle {
    uint8_t spalte, zeile;
};
std::optional<Zelle> zelle_bei(int16_t x, int16_t y);
Knopf zelle_punkt(Zelle z);
