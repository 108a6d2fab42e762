#pragma once
#include <string>

// The game's fields of a script's `state` line, as JSON members.
std::string spiel_zustand();
