#pragma once
// The program's icon for the desktop's menu: a corner of the board, the
// marker on the emptied middle cell and its column lit, in the data set's
// own colours and tile look. Each size up to 64 is drawn for its pixels so
// that the tiles stay crisp; 128 and 256 (the desktop's) and 192 and 512
// (the web page's manifest) are the 64 drawing enlarged 2, 4, 3 and 8
// times, pixel for pixel, as the game's pictures are shown.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/bild.h"

inline constexpr int symbol_groessen[] = {16, 32, 48, 64, 128, 192, 256, 512};

struct Datensatz;

// The icon drawn for a size of symbol_groessen in the top left corner of a
// picture (the 64 drawing for the larger sizes), with the palette of the
// board it shows; colour 0 is transparent.
Bild symbol_bild(const Datensatz& d, int groesse);

// The icon the program's window gets, compiled in: the largest size drawn
// for its pixels, written as the elements of a C++ array into this file.
inline constexpr int fenstersymbol_groesse = 64;
inline constexpr const char* fenstersymbol_datei = "fenstersymbol.inc";

// The icon of a size as it is shown, 0xAARRGGBB row by row, 0 transparent.
std::vector<uint32_t> symbol_pixel(const Datensatz& d, int groesse);

// Writes ORDNER/N.png for every size N and the window's icon; false when a
// file cannot be written.
bool symbole_schreiben(const Datensatz& d, const std::string& ordner);
