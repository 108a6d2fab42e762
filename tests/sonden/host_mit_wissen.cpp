// The host reaching for the part that knows the game, which main hands
// it over from: must not build.
#include "wissen/kunde.h"
