#pragma once
#include <cstdint>

// Writes 32-bit 0xAARRGGBB pixels as an RGB PNG, or RGBA with alpha; false,
// with errno set, when it cannot (and then no file of that name has been
// made or changed).
bool png_schreiben(const char* datei, int breite, int hoehe, const uint32_t* pixel,
                   bool alpha = false);
