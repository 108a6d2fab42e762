// What the page's help panel (hilfe.js) shows of the program: the data
// set's rules pictures, as a canvas takes them, and the port's keys in the
// words of the window's help.
#include <emscripten/emscripten.h>

#include <string>

#include "common/dac.h"
#include "host/hilfe.h"
#include "host/spielkunde.h"

extern "C" {

// The data set's rules picture nummer (0 the first) as 320 x 200 RGBA
// pixels through its palette, as the DAC shows them, valid until the next
// call; nullptr past the last one or when the data set lacks it.
EMSCRIPTEN_KEEPALIVE const uint8_t* seite_regelbild(int nummer) {
    static Regelbild bild;
    static uint8_t rgba[sizeof bild.punkte * 4];
    if (!spielkunde().regelbild(nummer, bild)) return nullptr;
    for (size_t i = 0; i < sizeof bild.punkte; ++i) {
        const uint8_t* f = bild.farben + 3 * bild.punkte[i];
        for (int k = 0; k < 3; ++k) rgba[4 * i + size_t(k)] = dac_8bit(f[k]);
        rgba[4 * i + 3] = 255;
    }
    return rgba;
}

// The port's keys in the edition at place nummer of the editions' list
// (sprachen(): de, en): a line a key, its name and then its parts,
// separated by tabs; "" for no edition.
EMSCRIPTEN_KEEPALIVE const char* seite_tasten(int nummer) {
    static std::string text;
    text.clear();
    if (nummer < 0 || size_t(nummer) >= sprachen().size()) return "";
    for (const Tastenhilfe& t : hilfe_tasten(*sprache_namens(sprachen()[size_t(nummer)]))) {
        text += t.taste;
        for (const char* teil : t.teile) text += std::string("\t") + teil;
        text += '\n';
    }
    return text.c_str();
}
}
