// The part that knows the game, with the game and the host's form of that
// knowledge: must build, so that the probes above fail for what they
// include and nothing else.
#include "game/zustand.h"
#include "host/spielkunde.h"
#include "media/maus.h"
