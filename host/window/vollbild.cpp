/*
 * Switches the window in and out of fullscreen, through SDL or, where x11_ohne_fenstermanager says
 * so, by moving and resizing it over the display; von_hand holds whether the second way is in
 * force.
 */
#include "host/window/vollbild.h"

#include <algorithm>

#include "host/window/x11.h"

namespace {

bool von_hand = false;   // fullscreen laid over the display by the program
SDL_Rect vorher;         // the window before that

}  // namespace

bool vollbild_an(SDL_Window* fenster) {
    return von_hand || (SDL_GetWindowFlags(fenster) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void vollbild_setzen(SDL_Window* fenster, bool an) {
    if (an == vollbild_an(fenster)) return;
    // SDL's fullscreen flag was not set on this way, so size and place are put back by hand.
    if (!an && von_hand) {
        von_hand = false;
        SDL_SetWindowSize(fenster, vorher.w, vorher.h);
        SDL_SetWindowPosition(fenster, vorher.x, vorher.y);
    } else if (an && x11_ohne_fenstermanager(fenster)) {
        SDL_Rect schirm;
        // Left before von_hand is set, so a failed query changes nothing.
        if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(fenster), 0), &schirm) != 0) return;
        if (!x11_fensterplatz(fenster, vorher.x, vorher.y)) SDL_GetWindowPosition(fenster, &vorher.x, &vorher.y);
        SDL_GetWindowSize(fenster, &vorher.w, &vorher.h);
        von_hand = true;
        SDL_SetWindowPosition(fenster, schirm.x, schirm.y);
        SDL_SetWindowSize(fenster, schirm.w, schirm.h);
    } else {
        SDL_SetWindowFullscreen(fenster, an ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    }
}
