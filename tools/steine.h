#pragma once
// The numbered tiles, 20 x 16 with the board's grid line on the right and
// bottom edge: red below zero, green above, grey for zero; the lit look of
// the marker's line is bright with dark figures.
#include "tools/bild.h"

void stein(Bild& b, int x, int y, int code, bool licht);
