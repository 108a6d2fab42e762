#pragma once
// The window's icon: the program's icon as the data set's generator draws
// it, compiled in, so that the window has it wherever the program runs.
#include <SDL.h>

#include <cstdint>

inline constexpr int fenstersymbol_seite = 64;
// fenstersymbol_seite x fenstersymbol_seite pixels, 0xAARRGGBB, row by row.
extern const uint32_t fenstersymbol[];

void fenstersymbol_setzen(SDL_Window* fenster);
