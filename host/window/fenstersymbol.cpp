/*
 * Gives a window its icon from pixels compiled into the program, wrapped for the call in a
 * temporary SDL surface.
 */
#include "host/window/fenstersymbol.h"

#include <iterator>

// Written by the generator (zelmor_daten --icons) into the build tree.
const uint32_t fenstersymbol[] = {
#include "fenstersymbol.inc"
};
static_assert(std::size(fenstersymbol) == fenstersymbol_seite * fenstersymbol_seite);

void fenstersymbol_setzen(SDL_Window* fenster) {
    // The surface borrows the array without copying it; a row is 64 * 4 = 256 bytes.
    SDL_Surface* bild = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(fenstersymbol), fenstersymbol_seite,
                                                           fenstersymbol_seite, 32, fenstersymbol_seite * 4,
                                                           SDL_PIXELFORMAT_ARGB8888);
    if (!bild) return;
    SDL_SetWindowIcon(fenster, bild);
    SDL_FreeSurface(bild);
}
