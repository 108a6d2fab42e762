#include "host/window/x11.h"

#include <SDL_syswm.h>
#include <poll.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>

#include "host/ohne_fehlerausgabe.h"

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

// One write to the real standard error (the call that failed may be a
// silenced one), then _exit: exit's handlers would tear SDL down over the
// connection.
[[noreturn]] void aufhoeren(const char* text) {
    size_t n = std::strlen(text);
    ssize_t geschrieben = write(fehlerausgabe(), text, n);
    (void)geschrieben;
    _exit(2);
}

int verloren(Display*) { aufhoeren("zelmor: the display went away\n"); }

// What Xlib would do for a request the server refused (print, exit), as
// the program's one line and exit code.
int abgelehnt(Display* d, XErrorEvent* e) {
    char grund[128] = "";
    XGetErrorText(d, e->error_code, grund, sizeof grund);
    char text[256];
    std::snprintf(text, sizeof text, "zelmor: the display refused a request (%s, request %u)\n", grund,
                  unsigned(e->request_code));
    aufhoeren(text);
}

}  // namespace
#endif

void x11_fehler_abfangen() {
#ifdef SDL_VIDEO_DRIVER_X11
    XSetIOErrorHandler(verloren);
    XSetErrorHandler(abgelehnt);
#endif
}

#ifdef SDL_VIDEO_DRIVER_X11
namespace {

int gl_verbindung = -1;
struct sigaction gl_vorher;

// Mesa's GLX reads the server's replies through xcb without looking at
// them, and crashes on the missing reply of a server that has just gone.
// Only then is the crash the display's going; any other takes its course
// (SA_RESETHAND: on return the fault comes again, to the default action).
void gl_absturz(int) {
    pollfd p{gl_verbindung, POLLRDHUP, 0};
    if (poll(&p, 1, 0) == 1 && (p.revents & (POLLRDHUP | POLLHUP))) aufhoeren("zelmor: the display went away\n");
}

}  // namespace
#endif

X11GlWache::X11GlWache(SDL_Window* fenster) {
#ifdef SDL_VIDEO_DRIVER_X11
    SDL_SysWMinfo info;
    if (!x11_info(fenster, info)) return;
    gl_verbindung = ConnectionNumber(info.info.x11.display);
    struct sigaction sa{};
    sa.sa_handler = gl_absturz;
    sa.sa_flags = SA_RESETHAND;
    sigemptyset(&sa.sa_mask);
    aktiv = sigaction(SIGSEGV, &sa, &gl_vorher) == 0;
#else
    (void)fenster;
#endif
}

X11GlWache::~X11GlWache() {
#ifdef SDL_VIDEO_DRIVER_X11
    if (aktiv) sigaction(SIGSEGV, &gl_vorher, nullptr);
    gl_verbindung = -1;
#endif
}

bool x11_ruhig(SDL_Window* fenster) {
#ifdef SDL_VIDEO_DRIVER_X11
    static SDL_Window* bekannt = nullptr;
    static Display* d = nullptr;
    if (fenster != bekannt) {
        SDL_SysWMinfo info;
        d = x11_info(fenster, info) ? info.info.x11.display : nullptr;
        bekannt = fenster;
    }
    if (!d || XEventsQueued(d, QueuedAlready) > 0) return false;
    pollfd p{ConnectionNumber(d), POLLIN, 0};
    return poll(&p, 1, 0) == 0;
#else
    (void)fenster;
    return false;
#endif
}
