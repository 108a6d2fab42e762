#pragma once
// The palette plan that lets pictures be shown with each other's palettes:
// 0 black and 1..15 a grey ramp everywhere, 128..159 the menu's cycling
// ring, 160..255 shared colours identical in every palette of the set.
// Each picture is free in 16..159 (the menu in 16..127).
#include <cstdint>

#include "tools/bild.h"

namespace farbe {
inline constexpr uint8_t eigen = 16;       // 16..159 a picture's own colours
inline constexpr uint8_t ring = 128;       // 128..159 the menu's ring
inline constexpr uint8_t geteilt = 160;    // 160..255 shared
inline constexpr uint8_t stahl = 160;      // 8, 160 the darkest outline
inline constexpr uint8_t gold = 168;       // 8
inline constexpr uint8_t rot = 176;        // 8, tiles below zero
inline constexpr uint8_t gruen = 184;      // 8, tiles above zero
inline constexpr uint8_t rot_licht = 192;  // 8, the same in the marker's line
inline constexpr uint8_t gruen_licht = 200;
inline constexpr uint8_t haut = 208;       // 8
inline constexpr uint8_t blond = 216;      // 4
inline constexpr uint8_t kupfer = 220;     // 4
inline constexpr uint8_t blau = 224;       // 8
inline constexpr uint8_t led_dunkel = 232; // the menu's indicator windows
inline constexpr uint8_t marke = 233;      // the menu's marks
inline constexpr uint8_t lila = 234;       // 6
inline constexpr uint8_t feuer = 240;      // 8
inline constexpr uint8_t creme = 248;      // 7
inline constexpr uint8_t hell = 255;       // the bright highlight
}  // namespace farbe

// Sets entries 0..15 and 160..255 of b's palette to the shared plan.
void grundpalette(Bild& b);

// A DAC level 0..63 as the 8-bit value a picture file stores: the smallest
// w with w * 63 / 255 == v, so the loader's conversion gives v back.
uint8_t auf_8bit(uint8_t v);
