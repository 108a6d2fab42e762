#pragma once
// PNG pictures of the data set as the game shows them, for looking at.
#include <string>
#include <vector>

#include "tools/bild.h"

// The picture's pixels through palette (DAC levels) as 0xAARRGGBB, each
// pixel faktor x faktor; the top left breit x hoch of it, colour 0
// transparent (0) when durchsichtig.
std::vector<uint32_t> vorschau_pixel(const Bild& bild, const std::array<uint8_t, 768>& palette, int faktor,
                                     int breit, int hoch, bool durchsichtig);
// Those pixels as a PNG file; false when it cannot be written.
bool vorschau_png(const std::string& pfad, const Bild& bild,
                   const std::array<uint8_t, 768>& palette, int faktor = 1,
                   int breit = bild_breite, int hoch = bild_hoehe, bool durchsichtig = false);

struct Datensatz;
// Every picture as the game shows it, the sprite sheet enlarged, and a few
// screens put together as the game composes them: the second logo with its
// risen piece, a game on each board, the menu, the quit dialog over the
// menu, the abort dialog over a game, the results. False when a file
// cannot be written.
bool vorschau_schreiben(const Datensatz& d, const std::string& ordner);
