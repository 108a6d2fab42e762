#include "host/window/systemzeiger.h"

#include <string_view>

bool systemzeiger_sichtbar(const char* schirm) {
    // The menu, the dialogs and the turn loop (the computer's move and a
    // pick being carried out included) draw the game's own pointer sprite.
    for (std::string_view eigener : {"menu", "dialog", "game", "computer", "busy"})
        if (eigener == schirm) return false;
    return true;
}
