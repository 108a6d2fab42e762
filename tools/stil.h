#pragma once
// The house style shared by the pictures: raised steel panels, gold and
// chrome lettering.
#include <string>

#include "tools/bild.h"
#include "tools/schrift.h"

// A raised panel: dark outline, bevel, face in one colour.
void tafel(Bild& b, int x, int y, int breit, int hoch, uint8_t flaeche, uint8_t licht,
           uint8_t schatten);

// Chrome in 16 of a picture's own colours from start: sky above the middle,
// a dark horizon, warm ground below it.
inline constexpr int chrom_stufen = 16;
void chrom_palette(Bild& b, int start);

// Large letters, faktor 2, 4 or 8, centred on mitte, face in chrome (start
// of its colours given) or in the shared gold.
void chrom_schrift(Bild& b, const std::string& t, int faktor, int mitte, int y, int chrom,
                   uint8_t rand);
void gold_schrift(Bild& b, const std::string& t, int faktor, int mitte, int y);
