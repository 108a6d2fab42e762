#pragma once
// The window's keys, and the size and place it remembers.
#include <SDL.h>

#include <optional>

#include "host/optionen.h"
#include "host/tasten.h"

struct FensterStart {
    int x, y, breite, hoehe;
};

// Where the window opens: the remembered size and place (when the place
// still lies on a display), else centred at --scale; no larger than the
// display.
FensterStart fenster_start(const Optionen& o);
// Records the window as it opened (to be fullscreen or not) for the
// settings file, then as the player changes it.
void fenster_anfang_merken(SDL_Window* f, bool vollbild);
void fenster_merken(SDL_Window* f);
std::optional<Taste> fenstertaste(const SDL_KeyboardEvent& k);
