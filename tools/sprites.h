#pragma once
// Record 1 of "ZEL.000": the sprite sheet every small picture of the game,
// the menu and the dialogs is copied from.
#include "tools/bild.h"
#include "tools/portraets.h"

struct Texte;
Bild sprite_bild(const Texte& t);

// A name plate, 60 x 13.
void namensschild(Bild& b, int x, int y, Figur f, const Texte& t);
// A menu plate, 35 x 8: the word in the font, or in the narrow face where
// the font is too wide.
void etikett(Bild& b, int x, int y, const char* wort);
