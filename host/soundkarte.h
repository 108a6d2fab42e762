#pragma once
// The sound card's presence. A machine with the card has BLASTER set and
// its driver loaded (the FM driver stand-in at an interrupt vector of the
// PC); one without a sound output is a machine without the card.
#include "host/optionen.h"

// After the backend: o.nosound keeps the card out; otherwise it is built
// in when the backend has a sound output, and without one the run goes on
// without music, said in one line (o.nosound is then set).
void soundkarte_einbauen(Optionen& o);
void soundkarte_ausbauen();
