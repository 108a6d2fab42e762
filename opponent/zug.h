#pragma once
// What the two computer strategies share: the marker's line, the cell they
// chose, the tables both rebuild at every move, and the playing of the move.
#include <cstdint>

#include "game/regeln.h"

// The chosen cell, or the number of the failure that left none (0: none).
struct Wahl {
    int16_t x = 0, y = 0;
    uint8_t fehler = 0;
};

// Each strategy fills these with its own meaning before it reads them.
extern int16_t cfplus[12][12];
extern int16_t hf[12];

// Cell k of the marker's line: down column spalte when ri = 0, else along row zeile.
inline Wahl linie_zelle(int k) {
    return ri == 0 ? Wahl{int16_t(spalte), int16_t(k)} : Wahl{int16_t(k), int16_t(zeile)};
}

// Cell j of the reply line through cell k of the marker's line.
inline Wahl antwort_zelle(int k, int j) {
    return ri == 0 ? Wahl{int16_t(j), int16_t(k)} : Wahl{int16_t(k), int16_t(j)};
}

// Position of the marker's line within each reply line: those cells are not replies.
inline int linie_lage() { return ri == 0 ? spalte : zeile; }

// Flashes the cell, takes its tile for dran, shows the gain or loss, redraws.
void zug_spielen(Wahl w);
