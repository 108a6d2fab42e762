#pragma once
// The title pictures: "ZEL003.MCP" the title over a board running to the
// horizon, "ZEL004.MCP" the rules, drawn for the title's palette. Both keep
// the corner at (10, 191) dark for the bright "KLICK".
#include "tools/bild.h"
#include "tools/texte.h"

Bild titel_bild(const Texte& t);
Bild regeln_bild(const Texte& t);
