#pragma once
#include <cstdint>

// The text screen as 640 x 200 pixels (80 x 25 cells of 8 x 8), colour
// indices into textbild_farben: light grey on black.
inline constexpr int textbild_b = 640, textbild_h = 200;
void textbild_malen(uint8_t* ziel);
extern const uint32_t textbild_farben[256];
// The text screen as the window shows it, a 640 x 200 PNG; false when it cannot.
bool textbild_als_png(const char* datei);
