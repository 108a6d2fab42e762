#pragma once
// The intro's logo pictures. "WEX1.MCP": the first logo. "WEX0.MCP": only
// its rows 0..39 (a band that rises over black) and the piece at (0, 155),
// 100 x 16 (rising onto "WEX2.MCP" at (135, 131)) are shown, colour 0 in
// both see-through. "WEX2.MCP": the second logo, shown with the palette of
// "WEX0.MCP".
#include "tools/bild.h"

Bild logo1_bild();
struct Texte;
Bild band_bild(const Texte& t);
Bild logo2_bild(const Texte& t);
