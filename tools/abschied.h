#pragma once
// "ZEL005.MCP": the farewell. The stars of the closing starfield pass
// behind every pixel in colours 141..255 and wipe those in 0..140, so the
// foreground is drawn in 141..255 and the sky is black.
#include "tools/bild.h"

inline constexpr uint8_t abschied_vorne = 141;  // first foreground colour

struct Texte;
Bild abschied_bild(const Texte& t);
