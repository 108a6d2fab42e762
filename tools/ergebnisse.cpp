#include "tools/ergebnisse.h"

#include "tools/farben.h"
#include "tools/portraets.h"
#include "tools/rahmen.h"
#include "tools/sprites.h"
#include "tools/stil.h"
#include "tools/texte.h"

namespace {

using namespace farbe;

// The winner's plate of each result, -1 after a draw.
constexpr int sieger[ergebnis_anzahl] = {-1, 2, 0, 0, 1};

void pokal(Bild& b, int x, int y) {
    // A gold cup standing in the second portrait's place.
    const double kelch[] = {8, 4, 34, 4, 30, 18, 24, 23, 18, 23, 12, 18};
    malen(b, x, y, x + 41, y + 42, [&](int px, int py) { return Vieleck{kelch, 6}(px - x, py - y); },
          [&](int px, int) { return uint8_t(gold + 7 - std::abs(px - x - 16) / 3); });
    rechteck(b, x + 19, y + 23, 4, 9, gold + 4);
    rechteck(b, x + 12, y + 32, 18, 3, gold + 5);
    rechteck(b, x + 10, y + 35, 22, 4, gold + 3);
    kante(b, x + 10, y + 35, 22, 4, gold + 6, gold + 1);
    for (int s : {-1, 1}) {  // handles
        const int ausen = 21 + s * 17;
        linie(b, x + 21 + s * 13, y + 6, x + ausen, y + 8, gold + 5);
        linie(b, x + ausen, y + 8, x + 21 + s * 10, y + 16, gold + 5);
    }
    punkt(b, x + 14, y + 7, hell);
    punkt(b, x + 13, y + 8, hell);
}

}  // namespace

Bild ergebnis_bild(int zbild, const Texte& t) {
    const Ausgangstext& a = t.ausgaenge[zbild];
    Bild b;
    grundpalette(b);
    // Only the band 10..236 x 9..189 is ever shown.
    for (int y = 9; y <= 189; ++y) linie(b, 10, y, 236, y, uint8_t(blau + 1 + (y - 9) * 3 / 181));
    rechteck(b, 10, 9, 227, 3, gold + 4);
    rechteck(b, 10, 187, 227, 3, gold + 2);
    rechteck(b, 10, 9, 3, 181, gold + 4);
    rechteck(b, 234, 9, 3, 181, gold + 2);
    kante(b, 13, 12, 221, 175, stahl, blau + 4);

    for (int x : {20, 82}) fassung(b, x, 20, 42, 43);
    if (sieger[zbild] >= 0) pokal(b, 82, 20);
    if (sieger[zbild] >= 0) {
        namensschild(b, 146, 24, Figur(sieger[zbild]), t);
        text_mitte(b, cp437(t.gewinnt), 176, 44, creme + 6);
    } else {
        gold_schrift(b, "=", 4, 176, 28);
    }
    gold_schrift(b, cp437(a.titel), 2, 123, 72);

    // The parchment: black text at (40, 100) and below it.
    tafel(b, 30, 94, 187, 33, creme + 5, creme + 6, creme + 1);
    if (a.zeile1) {
        text_mitte(b, cp437(a.zeile1), 123, 100, 0);
        text_mitte(b, cp437(a.zeile2), 123, 114, 0);
    } else {
        text(b, cp437(a.zeile2), 40, 114, 0);  // under the game's own line
    }

    // The game's name between two gold rules, as a signature.
    const int rand = text_breite("ZELMOR") / 2 + 6;
    for (int s : {-1, 1}) {
        linie(b, 123 + s * rand, 154, 123 + s * 86, 154, gold + 4);
        linie(b, 123 + s * rand, 155, 123 + s * 86, 155, gold + 1);
    }
    text_mitte(b, "ZELMOR", 123, 151, gold + 5);
    return b;
}
