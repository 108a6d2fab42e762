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
