#pragma once
// The state of the one game in progress and its rules: the board, the marker,
// the scores, dealing and replaying, the pick, the turn order and the winner.
#include <cstdint>

extern uint8_t feld1[12][12];   // live board [column][row]: 0 empty, 1..23 tile code
extern uint8_t feld2[12][12];   // the board as last dealt, for a replay
extern uint8_t spalte, zeile;   // the marker's cell
extern uint8_t ri;              // 0: next pick from column spalte, 1: from row zeile
extern uint8_t aspalte, azeile, ari, adran;  // start state of the dealt board
extern uint8_t dran;            // 0 player 1, 1 player 2, 2 computer; after the end winner or 255
extern int16_t punkte[3];
extern uint8_t atari;           // 1: the second side is the computer
extern uint8_t schwach;         // 1: the computer plays its weak strategy
extern int16_t punkt;           // points of the tile under the pointer or being taken
extern int16_t menu[6];         // [0] board kind 0 same, 1 full, 2 with gaps; [1] 0 computer, 1 person
extern int16_t zufall;          // gaps knocked into the dealt board: 0 or 44..55
extern uint8_t gespielt;        // 1 once a board has been dealt
extern uint8_t zbild;           // result picture 0..4
extern int16_t hx, hy, bx;      // working values of the deal
extern int16_t fx, fy;          // cell under the pointer or being taken
extern uint8_t w1;              // its code
extern int16_t fw1, fw2;        // 2 x code and 2 x (code - 12), as last computed

// Every variable above back to its value at program start.
void regeln_anfang();

// Sum as the 16-bit registers form it: wraps instead of overflowing.
inline int16_t plus16(int16_t a, int16_t b) {
    return int16_t(uint16_t(uint16_t(a) + uint16_t(b)));
}

// 0..n-1 from the run-time generator.
int16_t zufallszahl(int16_t n);

// Points of a tile code, without side effects; 0 for an empty cell.
inline int16_t punkte_von(uint8_t code) {
    return code < 12 ? int16_t(-2 * code) : int16_t(2 * (code - 12));
}
// Points of a tile code as the game computes them: also sets fw1 or fw2.
int16_t steinwert(uint8_t code);

void spiel_vorbereiten();
void neues_feld();
void gleiches_feld();
// Set-up, then the last board again when menu[0] = 0 and one was dealt, else a new one.
void feld_geben();
void abwesend_setzen();  // the score of the side not playing becomes -10000

bool zug_erlaubt(int16_t x, int16_t y);
// The pick in its two halves: the human pick waits for the button in between.
void stein_entfernen(int16_t x, int16_t y);  // empties the cell, turns and moves the marker
void punkt_buchen();                         // punkte[dran] += punkt
void stein_nehmen(int16_t x, int16_t y);     // both at once; punkt must hold the tile's points

void spielerwechsel();
bool linie_leer();  // the line of the next pick holds no tile; also clears zbild
void sieger();      // dran becomes the winner or 255, zbild the result picture
