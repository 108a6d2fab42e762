#pragma once
// "ZEL.001": the five result pictures, in the order draw, the computer
// won, player 1 beat the computer, player 1 beat player 2, player 2 beat
// player 1. Only the band x 10..236, y 9..189 is shown; the winner's
// portrait goes to (20, 20), after a draw the second one to (82, 20), and
// the draw's text ("KEINER GEWINNT ....") in black to (40, 100).
#include "tools/bild.h"

inline constexpr int ergebnis_anzahl = 5;

struct Texte;
Bild ergebnis_bild(int zbild, const Texte& t);
