#pragma once
// The seven frames shown on a cell after a pick, 20 x 16 on colour 0 (the
// see-through colour): a burst that falls to smoke for lost points, a
// spreading sparkle for won points.
#include "tools/bild.h"

void verlust_bild(Bild& b, int x, int y, int k);
void gewinn_bild(Bild& b, int x, int y, int k);
