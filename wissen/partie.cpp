/*
 * Answers the network part's questions about a running game: its state, the point to click for a
 * button or cell, whether a move is allowed, and what a click would hit. The functions keep no
 * state of their own but read the game's variables afresh at each call, and go out together as one
 * Partiekunde.
 */
#include "wissen/partie.h"

#include "game/regeln.h"
#include "game/zustand.h"
#include "wissen/bereiche.h"
#include "wissen/schirme.h"

namespace {

Partielage lage() {
    Partielage l;
    const Schirm s = schirm_jetzt();
    switch (s) {
    case Schirm::intro: l.ort = Partielage::vorspann; break;
    case Schirm::menu: l.ort = Partielage::menu; break;
    case Schirm::game: l.ort = Partielage::zug; break;
    case Schirm::dialog: l.ort = Partielage::frage; break;
    case Schirm::end: l.ort = Partielage::ende; break;
    default: l.ort = Partielage::anderswo; break;
    }
    // An end screen not yet waiting for a click arrives here as busy, so it gives anderswo and
    // false.
    l.ruht = s != Schirm::busy;
    l.dran = dran;
    l.menu0 = uint8_t(menu[0]);
    l.gegner = uint8_t(menu[1]);
    l.ri = ri;
    l.gespielt = gespielt;
    l.spalte = spalte;
    l.zeile = zeile;
    return l;
}

std::string pruefung() {
    return spiel_pruefstand() + ",\"spalte\":" + std::to_string(spalte) + ",\"zeile\":" + std::to_string(zeile) +
           ",\"ri\":" + std::to_string(ri) + ",\"dran\":" + std::to_string(dran);
}

// Paired with knoepfe by index: both lists must keep the same order, as the assert compares only
// their lengths.
constexpr Kasten kaesten[] = {Kasten::gleich,   Kasten::voll, Kasten::luecken, Kasten::computer,
                              Kasten::zweiter,  Kasten::richtung, Kasten::los, Kasten::abbruch,
                              Kasten::ja,       Kasten::nein};
constexpr Partieknopf knoepfe[] = {Partieknopf::gleich,  Partieknopf::voll,     Partieknopf::luecken,
                                   Partieknopf::computer, Partieknopf::zweiter, Partieknopf::richtung,
                                   Partieknopf::los,     Partieknopf::abbruch,  Partieknopf::ja,
                                   Partieknopf::nein};
static_assert(std::size(kaesten) == std::size(knoepfe));

Partiepunkt knopf(Partieknopf k) {
    for (size_t i = 0; i < std::size(knoepfe); ++i)
        if (knoepfe[i] == k) {
            const Knopf p = kasten_punkt(kaesten[i]);
            return {p.x, p.y};
        }
    return {0, 0};
}

Partiepunkt zelle(uint8_t c, uint8_t r) {
    const Knopf p = zelle_punkt({c, r});
    return {p.x, p.y};
}

// The bounds come first, so zug_erlaubt sees only 0..11.
bool erlaubt(uint8_t c, uint8_t r) { return c < 12 && r < 12 && zug_erlaubt(c, r); }

Partieknopf getroffen(int16_t x, int16_t y) {
    const Schirm s = schirm_jetzt();
    if (const auto k = kasten_bei(s, x, y)) {
        for (size_t i = 0; i < std::size(kaesten); ++i)
            if (kaesten[i] == *k) return knoepfe[i];
        // Boxes without a partner in the lists: staerke, ton and ende.
        return Partieknopf::sonst;
    }
    // zelle_bei knows no screen: (13, 12) is cell (0, 0) in a game, but keiner on the menu.
    if (s == Schirm::game && zelle_bei(x, y)) return Partieknopf::brett;
    return Partieknopf::keiner;
}

}  // namespace

Partiekunde partiekunde_des_spiels() { return {lage, pruefung, knopf, zelle, erlaubt, getroffen}; }
