#pragma once
// The strong computer move: fixed rules that look one reply ahead.
#include <cstdint>

#include "opponent/zug.h"

extern int16_t cfminus[12][12];
extern int16_t ffx, ffy;

// The cell the strong strategy takes in the present position; reads only
// the board, the marker and the scores. Fehler 1 (column) or 2 (row) when
// the marker's line is empty, with the cell at column 0, row 0.
Wahl wahl_ueberlegt();

// A cell outside the board gives fehler 3 (below 0) or 4 (above 11).
uint8_t bereich_fehler(Wahl w);

// Chooses and plays the computer's move.
void atari_ueberlegt();
