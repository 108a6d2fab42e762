// The window reaching for the game it shows: must not build.
#include "game/zustand.h"
