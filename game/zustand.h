#pragma once
// The game's state as seen from outside: the screen it shows, named for
// the port's keys and for scripts, and its fields for a script's `state`.
#include <string>

// One of: text intro menu dialog game (the turn loop waits for a human
// pick) busy (a human's pick being carried out, up to the next turn or the
// end of the game) computer end farewell
void schirm(const char* name);
const char* schirm_name();

// The game's fields of a `state` line, as JSON members without braces.
std::string spiel_zustand();
