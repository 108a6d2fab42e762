// The host reaching for the game it carries: must not build.
#include "game/zustand.h"
