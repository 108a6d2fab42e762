#pragma once
// Fullscreen on and off. A window manager does it when asked; on a bare X
// server nobody would, and SDL would go on believing the window had the
// screen's size. There the window is laid over the display by hand, so the
// size SDL reports is always the size the window has.
#include <SDL.h>

void vollbild_setzen(SDL_Window* fenster, bool an);
bool vollbild_an(SDL_Window* fenster);
