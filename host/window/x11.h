#pragma once
// What SDL leaves to the program on X11.
#include <SDL.h>

// No EWMH window manager runs, which would honour a fullscreen request.
// False on other display systems.
bool x11_ohne_fenstermanager(SDL_Window* fenster);

// Where the window lies on the screen, from the server: SDL does not see
// a window moved by another client when no window manager runs.
bool x11_fensterplatz(SDL_Window* fenster, int& x, int& y);

// A lost X server, or a request it refuses, ends the program at once with
// one line and code 2. Xlib would call exit() (after a message, perhaps
// into a silenced standard error), and SDL, torn down from the exit
// handlers, would wait for ever on the dead connection. Set before
// anything talks to the server; SDL's own handler passes refusals on here.
void x11_fehler_abfangen();

// While it lives (around starting a GL driver): a crash inside the driver
// because the X server went away ends the program as a lost server does.
class X11GlWache {
public:
    explicit X11GlWache(SDL_Window* fenster);
    ~X11GlWache();
    X11GlWache(const X11GlWache&) = delete;
    X11GlWache& operator=(const X11GlWache&) = delete;

private:
    bool aktiv = false;
};

// Whether the window's connection to the X server has nothing to deliver:
// no event read and queued, nothing to read. False on other display
// systems, where there is no telling.
bool x11_ruhig(SDL_Window* fenster);
