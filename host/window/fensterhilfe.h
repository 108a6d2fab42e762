#pragma once
// The window's share of the port's own comforts: its keys, its title, the
// system pointer over the picture, and the size and place it remembers.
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
// Called as events are handled: fullscreen asked for by F11, the title,
// and the system pointer, shown over the picture only where the game
// draws no pointer of its own. True when fullscreen was switched.
bool fenster_pflegen(SDL_Window* f, bool zeiger_ueber_bild);
