#pragma once
// Record 0 of "ZEL.000": the board frame. Its left 242 columns give way to
// the board background at every game start; the right part is the side
// panel with the places the game draws into.
#include "tools/bild.h"

struct Texte;
Bild rahmen_bild(const Texte& t);

// A recessed place: a dark rim around x, y, breit x hoch.
void fassung(Bild& b, int x, int y, int breit, int hoch);
