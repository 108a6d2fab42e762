#pragma once
// The sound card's presence. A machine with the card has BLASTER set and
// its driver loaded (the FM driver stand-in at an interrupt vector of the
// PC); one without a sound output is a machine without the card, but
// for a replay of a recording made with it.
#include <cstdint>

#include "host/optionen.h"

// After the backend: o.nosound keeps the card out; otherwise it is built
// in when the backend has a sound output, and without one the run goes on
// without music, said in one line (o.nosound is then set). A replay (of a
// recording made with the card) has it all the same, its music rendered
// into nothing along machine time, said in one line.
void soundkarte_einbauen(Optionen& o);
// Machine time has come to now (the time loop's every step).
void soundkarte_nachziehen(uint64_t now);
void soundkarte_ausbauen();
