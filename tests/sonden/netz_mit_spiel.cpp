// The network part reaching for the game's state: must not build.
#include "game/zustand.h"
