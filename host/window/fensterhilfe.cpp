#include "host/window/fensterhilfe.h"

#include <algorithm>

#include "host/window/einstellungen.h"
#include "host/window/vollbild.h"
#include "pc/video.h"

namespace {

// At least a corner of the window must lie on a display now; a display
// that was there when it was remembered may be gone.
bool auf_einer_anzeige(int x, int y) {
    constexpr int rand = 64;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect r;
        if (SDL_GetDisplayBounds(i, &r) == 0 && x + rand > r.x && x < r.x + r.w - rand / 2 && y >= r.y &&
            y < r.y + r.h - rand / 2)
            return true;
    }
    return false;
}

// A window larger than the desktop shows nothing more and costs memory for
// its pixels: at most the usable area of the display it opens on.
void begrenzen(FensterStart& s) {
    SDL_Point ort{s.x, s.y};
    int anzeige = s.x == int(SDL_WINDOWPOS_CENTERED) ? 0 : std::max(SDL_GetPointDisplayIndex(&ort), 0);
    SDL_Rect r;
    if (SDL_GetDisplayUsableBounds(anzeige, &r) != 0) return;
    s.breite = std::min(s.breite, r.w);
    s.hoehe = std::min(s.hoehe, r.h);
}

}  // namespace

FensterStart fenster_start(const Optionen& o) {
    FensterStart s{int(SDL_WINDOWPOS_CENTERED), int(SDL_WINDOWPOS_CENTERED), vga_breite * o.scale,
                   (o.square_pixels ? vga_hoehe : vga_breite * 3 / 4) * o.scale};
    if (o.fenster_breite && o.fenster_hoehe) {
        s.breite = *o.fenster_breite;
        s.hoehe = *o.fenster_hoehe;
    }
    if (o.fenster_x && o.fenster_y && auf_einer_anzeige(*o.fenster_x, *o.fenster_y)) {
        s.x = *o.fenster_x;
        s.y = *o.fenster_y;
    }
    begrenzen(s);
    return s;
}

void fenster_anfang_merken(SDL_Window* f, bool vollbild) {
    int x, y, b, h;
    SDL_GetWindowPosition(f, &x, &y);
    SDL_GetWindowSize(f, &b, &h);
    einstellungen_anfang(vollbild, x, y, b, h);
}

void fenster_merken(SDL_Window* f) {
    int x, y, b, h;
    SDL_GetWindowPosition(f, &x, &y);
    SDL_GetWindowSize(f, &b, &h);
    einstellungen_fenster(vollbild_an(f), x, y, b, h);
}

std::optional<Taste> fenstertaste(const SDL_KeyboardEvent& k) {
    switch (k.keysym.sym) {
    case SDLK_ESCAPE: return Taste::esc;
    case SDLK_SPACE: return Taste::space;
    case SDLK_m: return Taste::m;
    case SDLK_PLUS:
    case SDLK_KP_PLUS:
    case SDLK_EQUALS: return Taste::plus;  // "+" is Shift and "=" on many layouts
    case SDLK_MINUS:
    case SDLK_KP_MINUS: return Taste::minus;
    case SDLK_F11: return Taste::f11;
    case SDLK_F12: return Taste::f12;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        if (k.keysym.mod & KMOD_ALT) return Taste::f11;
        break;
    default: break;
    }
    return std::nullopt;
}
