#include "wissen/tasten.h"

#include "game/zustand.h"
#include "media/maus.h"
#include "wissen/bereiche.h"
#include "wissen/knoepfe.h"
#include "wissen/schirme.h"

namespace {

Tastenklick dort(Knopf k) { return {Tastenklick::dort, k.x, k.y}; }

// Where the game waits for a click anywhere: "KLICK" in the intro, the
// end of a game, the starfield.
bool wartet_auf_klick(Schirm s) {
    return (s == Schirm::intro && klickwarten) || s == Schirm::end || s == Schirm::farewell;
}

}  // namespace

Tastenklick tastenklick(Taste t) {
    const Schirm s = schirm_jetzt();
    if (t == Taste::space) return wartet_auf_klick(s) ? Tastenklick{Tastenklick::hier} : Tastenklick{};
    if (t != Taste::esc) return {};
    switch (s) {
    case Schirm::intro: return {Tastenklick::vorspann_ende};
    case Schirm::menu: return dort(kasten_punkt(Kasten::ende));
    case Schirm::dialog: return dort(kasten_punkt(Kasten::nein));
    case Schirm::game: return dort(abbruch_knopf);
    // The question comes once the computer has moved.
    case Schirm::computer: return {Tastenklick::spaeter};
    case Schirm::end:
    case Schirm::farewell: return {Tastenklick::hier};
    default: return {};
    }
}
