#pragma once
// The weak computer move: each tile's points less those of the best reply.
#include <cstdint>

#include "opponent/zug.h"

extern uint8_t leer[12];    // tiles in the reply line of each index, its own included
extern int16_t hoppla;      // reply lines holding more than one tile
extern int16_t hw[12];      // value of each index
extern int16_t wp, wwp;     // points of the candidate and of one reply
extern int16_t zei2, zei3;  // best value so far and its index, -1 for none

// The cell the weak strategy takes in the present position; reads only the
// board, the marker and the scores. Fehler 1 when the marker's line is empty.
Wahl wahl_ok();

// Chooses and plays the computer's move; on an empty line it only complains.
void atari_ok();
