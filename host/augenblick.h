#pragma once
// Where the time loop stands (host/takt.h), for whoever notes the moment
// of something that happened outside the game (a key, the end of a run):
// the machine time at which a steering finds the game as it is now. A
// steering acts at the first step of the time loop that reaches that
// time, and now may be later in the same instant (a wait begun after the
// game's code ran in it), so then the next microsecond, inside the wait.
#include <cstdint>

uint64_t augenblick();

// The time loop's side: a step at machine time t begins; the backend lets
// time pass from there.
void augenblick_schritt(uint64_t t);
void augenblick_im_lauf();
void augenblick_zuruecksetzen();
