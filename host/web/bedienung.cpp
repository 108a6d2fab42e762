// What the page's own controls (bedienung.js) ask of the program: a port's
// key pressed by a button, as the keyboard presses it; the volume to show;
// the screen shown, by its word in scripts (the page hides its controls
// during a game and holds the screen awake while the game is shown).
#include <emscripten/emscripten.h>

#include <optional>

#include "host/audio/lautstaerke.h"
#include "host/spielkunde.h"
#include "host/tasten.h"

extern "C" {

// wort: m, plus, minus (taste_namens); any other word is ignored.
EMSCRIPTEN_KEEPALIVE void seite_taste(const char* wort) {
    if (const std::optional<Taste> t = taste_namens(wort)) taste_druecken(*t);
}

// 0..100, or -1 when no music can play (no sound card, no Web Audio).
EMSCRIPTEN_KEEPALIVE int seite_lautstaerke() { return musik_da() ? lautstaerke() : -1; }

EMSCRIPTEN_KEEPALIVE int seite_stumm() { return stumm() ? 1 : 0; }

EMSCRIPTEN_KEEPALIVE const char* seite_schirm() {
    const Spielkunde& k = spielkunde();
    return k.schirm_woerter[size_t(k.schirm())];
}
}
