#include "host/web/eingaben.h"

#include <emscripten/html5.h>

#include <algorithm>
#include <optional>
#include <string_view>

#include "host/antrieb.h"
#include "host/web/js.h"
#include "pc/video.h"

namespace {

const char* const leinwand = "#leinwand";

uint16_t gehalten = 0;        // mouse buttons pressed on the canvas, not yet released
long finger = -1;             // the touch that acts as the pointer

struct Punkt {
    int16_t x, y;
    bool drin;  // on the canvas
};

// Client coordinates to the game's screen pixels, held to its edges.
Punkt punkt(double cx, double cy) {
    double l[4];
    leinwand_lage(l);
    Punkt p{0, 0, false};
    if (l[2] <= 0 || l[3] <= 0) return p;
    const double x = (cx - l[0]) * vga_breite / l[2], y = (cy - l[1]) * vga_hoehe / l[3];
    p.drin = x >= 0 && x < vga_breite && y >= 0 && y < vga_hoehe;
    p.x = int16_t(std::clamp(int(x), 0, vga_breite - 1));
    p.y = int16_t(std::clamp(int(y), 0, vga_hoehe - 1));
    return p;
}

uint16_t knopf(unsigned short b) { return b == 0 ? 1 : b == 1 ? 4 : b == 2 ? 2 : 0; }

EM_BOOL maus_runter(int, const EmscriptenMouseEvent* e, void*) {
    const Punkt p = punkt(double(e->clientX), double(e->clientY));
    const uint16_t k = knopf(e->button);
    if (!p.drin || !k) return EM_FALSE;
    antrieb_bewegen(p.x, p.y);
    antrieb_druecken(k);
    gehalten |= k;
    return EM_TRUE;
}

// On the whole page: a button pressed on the canvas is released wherever
// the pointer is then, and the pointer is followed beyond the canvas
// while it is held.
EM_BOOL maus_hoch(int, const EmscriptenMouseEvent* e, void*) {
    const uint16_t k = knopf(e->button);
    if (!(gehalten & k)) return EM_FALSE;
    const Punkt p = punkt(double(e->clientX), double(e->clientY));
    antrieb_bewegen(p.x, p.y);
    antrieb_loslassen(k);
    gehalten = uint16_t(gehalten & ~k);
    return EM_FALSE;
}

EM_BOOL maus_bewegt(int, const EmscriptenMouseEvent* e, void*) {
    const Punkt p = punkt(double(e->clientX), double(e->clientY));
    if (p.drin || gehalten) antrieb_bewegen(p.x, p.y);
    return EM_FALSE;
}

// One finger is the pointer: it moves it, presses at its first touch (on
// the box a tap means, host/spielkunde.h) and releases when it lifts.
EM_BOOL beruehrt(int art, const EmscriptenTouchEvent* e, void*) {
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        if (!t.isChanged) continue;
        if (art == EMSCRIPTEN_EVENT_TOUCHSTART && finger < 0) finger = t.identifier;
        if (t.identifier != finger) continue;
        const Punkt p = punkt(double(t.clientX), double(t.clientY));
        if (art == EMSCRIPTEN_EVENT_TOUCHSTART) {
            antrieb_tippen(p.x, p.y);
            continue;
        }
        antrieb_bewegen(p.x, p.y);
        if (art == EMSCRIPTEN_EVENT_TOUCHEND || art == EMSCRIPTEN_EVENT_TOUCHCANCEL) {
            antrieb_loslassen(1);
            finger = -1;
        }
    }
    // No mouse events made up from the touch, no scrolling or zooming.
    return EM_TRUE;
}

std::optional<Taste> seitentaste(const EmscriptenKeyboardEvent& k) {
    // With Ctrl or Cmd the key is the browser's (zoom, reload).
    if (k.ctrlKey || k.metaKey) return std::nullopt;
    const std::string_view n = k.key;
    if (n == "Escape") return Taste::esc;
    if (n == " ") return Taste::space;
    if (n == "m" || n == "M") return Taste::m;
    if (n == "+" || n == "=") return Taste::plus;  // "+" is Shift and "=" on many layouts
    if (n == "-") return Taste::minus;
    if (n == "F11") return Taste::f11;
    if (n == "F12") return Taste::f12;
    if (n == "Enter" && k.altKey) return Taste::f11;
    return std::nullopt;
}

// Any key counts for the text screen's wait; of the port's keys, F11 is
// handled within the player's key, where the browser allows fullscreen.
EM_BOOL taste_runter(int, const EmscriptenKeyboardEvent* e, void*) {
    const std::optional<Taste> t = seitentaste(*e);
    antrieb_taste(t, e->repeat);
    return t ? EM_TRUE : EM_FALSE;
}

}  // namespace

void eingaben_anmelden() {
    gehalten = 0;
    finger = -1;
    const char* seite = EMSCRIPTEN_EVENT_TARGET_WINDOW;
    emscripten_set_mousedown_callback(leinwand, nullptr, EM_FALSE, maus_runter);
    emscripten_set_mouseup_callback(seite, nullptr, EM_FALSE, maus_hoch);
    emscripten_set_mousemove_callback(seite, nullptr, EM_FALSE, maus_bewegt);
    emscripten_set_touchstart_callback(leinwand, nullptr, EM_FALSE, beruehrt);
    emscripten_set_touchmove_callback(leinwand, nullptr, EM_FALSE, beruehrt);
    emscripten_set_touchend_callback(leinwand, nullptr, EM_FALSE, beruehrt);
    emscripten_set_touchcancel_callback(leinwand, nullptr, EM_FALSE, beruehrt);
    emscripten_set_keydown_callback(seite, nullptr, EM_FALSE, taste_runter);
}

void eingaben_abmelden() { emscripten_html5_remove_all_event_listeners(); }
