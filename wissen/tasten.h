#pragma once
// What the port's keys stand for on the screen the game shows now.
#include "host/spielkunde.h"

// Esc and Space: the click the screen shown now waits for, if it waits
// for it; the other keys act on the port and stand for no click.
Tastenklick tastenklick(Taste t);
