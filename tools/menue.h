#pragma once
// "ZEL001A.MCP": the main menu. Its click boxes, texts and indicator
// windows stand exactly where the menu reads the pointer and draws its
// bars, marks and labels; the title is painted in the cycling ring
// 128..159, so that it shimmers.
#include "tools/bild.h"
#include "tools/texte.h"

Bild menue_bild(const Texte& t);
