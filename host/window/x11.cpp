#include "host/window/x11.h"

#include <SDL_syswm.h>
#include <unistd.h>

#ifdef SDL_VIDEO_DRIVER_X11
namespace {
bool x11_info(SDL_Window* fenster, SDL_SysWMinfo& info) {
    SDL_VERSION(&info.version);
    return SDL_GetWindowWMInfo(fenster, &info) && info.subsystem == SDL_SYSWM_X11;
}
}  // namespace
#endif

bool x11_ohne_fenstermanager(SDL_Window* fenster) {
#ifdef SDL_VIDEO_DRIVER_X11
    SDL_SysWMinfo info;
    if (!x11_info(fenster, info)) return false;
    Display* d = info.info.x11.display;
    // An EWMH window manager names its check window on the root window.
    Atom pruefung = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", True);
    if (pruefung == None) return true;
    Atom typ = None;
    int format;
    unsigned long anzahl, rest;
    unsigned char* daten = nullptr;
    int ok = XGetWindowProperty(d, DefaultRootWindow(d), pruefung, 0, 1, False, XA_WINDOW, &typ, &format,
                                &anzahl, &rest, &daten);
    if (daten) XFree(daten);
    return ok != Success || typ != XA_WINDOW || anzahl != 1;
#else
    (void)fenster;
    return false;
#endif
}

bool x11_fensterplatz(SDL_Window* fenster, int& x, int& y) {
#ifdef SDL_VIDEO_DRIVER_X11
    SDL_SysWMinfo info;
    if (!x11_info(fenster, info)) return false;
    Display* d = info.info.x11.display;
    Window kind;
    return XTranslateCoordinates(d, info.info.x11.window, DefaultRootWindow(d), 0, 0, &x, &y, &kind) != 0;
#else
    (void)fenster;
    (void)x;
    (void)y;
    return false;
#endif
}

#ifdef SDL_VIDEO_DRIVER_X11
namespace {
int verloren(Display*) {
    static const char text[] = "zelmor: the display went away\n";
    ssize_t n = write(2, text, sizeof text - 1);
    (void)n;
    _exit(2);
}
}  // namespace
#endif

void x11_verlust_abfangen() {
#ifdef SDL_VIDEO_DRIVER_X11
    XSetIOErrorHandler(verloren);
#endif
}
