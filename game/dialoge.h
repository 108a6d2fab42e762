#pragma once
#include <cstdint>

// Quit question over the main menu: 0 declined (left button), 1 confirmed.
int16_t dos();
// Abort question over a game: 0 declined (left button), 1 confirmed.
int16_t abbruch();
