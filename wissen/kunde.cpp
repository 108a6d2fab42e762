#include "wissen/kunde.h"

#include "game/zustand.h"
#include "wissen/bereiche.h"
#include "wissen/regelbilder.h"
#include "wissen/schirme.h"
#include "wissen/tasten.h"

namespace {

// The game's files, as it opens them from its current folder.
const char* const dateien[] = {"C_Z88.FNT",   "ZEL.000",    "ZEL.001",    "WEX0.MCP",   "WEX1.MCP",
                               "WEX2.MCP",    "ZEL003.MCP", "ZEL004.MCP", "ZEL001A.MCP", "ZEL005.MCP",
                               "ZEL000.CMF",  "ZEL001.CMF"};

// The menu, the questions and the turn loop (the computer's move and a
// pick being carried out included) draw the game's own pointer.
bool eigener_zeiger() {
    switch (schirm_gesetzt()) {
    case Schirm::menu:
    case Schirm::dialog:
    case Schirm::game:
    case Schirm::computer:
    case Schirm::busy: return true;
    default: return false;
    }
}

bool getippt(int16_t& x, int16_t& y) {
    const auto k = kasten_fuer_finger(schirm_jetzt(), x, y);
    if (!k) return false;
    const Knopf p = kasten_punkt(*k);
    x = p.x;
    y = p.y;
    return true;
}

}  // namespace

Spielkunde spielkunde_des_spiels() {
    return {
        tastenklick,
        [] { return schirm_jetzt() == Schirm::intro; },
        eigener_zeiger,
        "ZEL.000",  // the board, the tiles and the questions: without it no game
        dateien,
        [] { return int(schirm_jetzt()); },
        schirm_woerter,
        spiel_zustand,
        spiel_pruefstand,
        [] { return schirm_jetzt() != Schirm::busy; },
        getippt,
        regelbild,
    };
}
