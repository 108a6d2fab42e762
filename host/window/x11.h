#pragma once
// What SDL leaves to the program on X11.
#include <SDL.h>

// No EWMH window manager runs, which would honour a fullscreen request.
// False on other display systems.
bool x11_ohne_fenstermanager(SDL_Window* fenster);

// Where the window lies on the screen, from the server: SDL does not see
// a window moved by another client when no window manager runs.
bool x11_fensterplatz(SDL_Window* fenster, int& x, int& y);

// A lost X server ends the program at once with one line and code 2.
// Xlib would call exit(), and SDL, torn down from the exit handlers,
// would wait for ever on the dead connection.
void x11_verlust_abfangen();
