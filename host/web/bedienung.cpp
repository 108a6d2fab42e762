// What the page's own controls (bedienung.js) ask of the program: a port's
// key pressed by a button, as the keyboard presses it; the game's clock
// held while the page's help is open. What the page shows of the program
// (the volume, the screen, the room) it is told through its host
// (seite.cpp).
#include <emscripten/emscripten.h>

#include <optional>

#include "host/antrieb.h"
#include "host/skripttext.h"

extern "C" {

// wort: m, plus, minus (the script's names of the keys); any other word is ignored.
EMSCRIPTEN_KEEPALIVE void seite_taste(const char* wort) {
    if (const std::optional<Taste> t = taste_namens(wort)) antrieb_taste(*t, false);
}

EMSCRIPTEN_KEEPALIVE void seite_anhalten(int an) { antrieb_anhalten(an != 0); }
}
