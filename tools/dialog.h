#pragma once
// Record 16 of "ZEL.000": the two confirmation boxes, 203 x 86 each, the
// abort question at (0, 0) and the quit question at (0, 87).
#include "tools/bild.h"
#include "tools/texte.h"

Bild dialog_bild(const Texte& t);
