#pragma once
// Records 2..8 of "ZEL.000": seven board backgrounds. Each is a material in
// its own colours 16..47 with the 12 x 12 cells sunk into it as dark
// hollows, so that an empty cell reads as empty.
#include "tools/bild.h"

inline constexpr int hintergrund_anzahl = 7;

Bild hintergrund_bild(int nr);  // nr 0..6 for records 2..8
