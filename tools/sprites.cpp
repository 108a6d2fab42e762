#include "tools/sprites.h"

#include "tools/animationen.h"
#include "tools/farben.h"
#include "tools/portraets.h"
#include "tools/schrift.h"
#include "tools/steine.h"
#include "tools/texte.h"

namespace {

using namespace farbe;

// The arrow, its point at the top left; dark rim, light body.
void zeiger(Bild& b, int x, int y) {
    static const char* const form[9] = {"R........", "RR.......", "RWR......",
                                        "RWWR.....", "RWWWR....", "RWWWWR...",
                                        "RWWRRRR..", "RWR......", "RR......."};
    for (int r = 0; r < 9; ++r)
        for (int k = 0; k < 9; ++k)
            if (form[r][k] != '.') punkt(b, x + k, y + r, form[r][k] == 'R' ? stahl : creme + 6);
}

}  // namespace

void etikett(Bild& b, int x, int y, const char* wort) {
    const std::string t = cp437(wort);
    if (text_breite(t) <= 35)
        text(b, t, x + (35 - text_breite(t) + 1) / 2, y, farbe::marke);
    else
        schmal(b, t, x + (35 - schmal_breite(t) + 1) / 2, y, farbe::marke);
}

void namensschild(Bild& b, int x, int y, Figur f, const Texte& t) {
    static const uint8_t rampen[] = {blau, lila, stahl};
    const int i = int(f);
    const uint8_t r = rampen[i];
    rechteck(b, x, y, 60, 13, stahl);
    for (int z = 1; z < 12; ++z) linie(b, x + 1, y + z, x + 58, y + z, uint8_t(r + (z < 6 ? 4 : 3)));
    kante(b, x + 1, y + 1, 58, 11, uint8_t(r + 5), uint8_t(r + 1));
    const std::string name = cp437(t.namen[i]);
    text_schatten(b, name, x + (60 - text_breite(name) + 1) / 2, y + 3, creme + 6, stahl);
}

Bild sprite_bild(const Texte& t) {
    Bild b;
    grundpalette(b);
    for (int code = 1; code <= 23; ++code) {
        stein(b, 20 * (code % 12), 16 * (code / 12), code, true);
        stein(b, 20 * (code % 12), 64 + 16 * (code / 12), code, false);
    }
    for (int k = 0; k < 7; ++k) {
        verlust_bild(b, 20 * k, 32, k);
        gewinn_bild(b, 20 * k, 48, k);
    }
    for (int k = 0; k < 3; ++k) {
        portraet(b, 42 * k, 96, Figur::spieler1, k);
        portraet(b, 42 * k, 139, Figur::spieler2, k);
        portraet(b, 126 + 42 * k, 96, Figur::computer, k);
    }
    namensschild(b, 126, 139, Figur::spieler1, t);
    namensschild(b, 126, 152, Figur::spieler2, t);
    namensschild(b, 126, 165, Figur::computer, t);
    for (int i = 0; i < 6; ++i) etikett(b, 187, 140 + 9 * i, t.etiketten[i]);
    zeiger(b, 0, 191);
    return b;
}
