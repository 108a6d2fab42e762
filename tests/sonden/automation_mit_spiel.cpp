// The automation reaching for the game instead of what the port knows of
// it: must not build.
#include "game/zustand.h"
