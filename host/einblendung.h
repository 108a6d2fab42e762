#pragma once
// What the port lays over the game's picture: a notice in a box along its
// bottom edge (waiting for the other player, the other side away), in the
// game's font, in the darkest and the brightest colour the picture has, so
// that it reads on every screen.
#include <string>

#include "host/schirmbild.h"

// The picture with the notice (UTF-8) over it; the picture itself when
// the notice is empty. Valid until the next call.
Schirmbild einblenden(const Schirmbild& bild, const std::string& hinweis);

// A line of text (UTF-8) in the game's font at (x, y), 6 pixels a
// character, in colour farbe, into b x h pixels; what lies beyond them is
// left out.
void text_malen(uint8_t* punkte, int b, int h, int x, int y, const std::string& text, uint8_t farbe);
