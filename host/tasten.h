#pragma once
// The port's own keys (the game itself reads only the mouse). The window's
// keys, the page's and a script's `key` come to the input owner
// (host/eingabe.h), which turns Esc and Space into the clicks they stand
// for; the others act on the port here.
#include <cstdint>

enum class Taste : uint8_t { esc, space, m, plus, minus, f11, f12 };


// M mutes, + and - set the volume, F11 switches fullscreen, F12 saves the
// picture (not without foto: a replay's, saved when it was recorded); what
// they did is said to the backend (host/backend.h).
void tasten_wirken(Taste t, bool foto = true);
