// The game reaching for the network part, which it must never see: must
// not build.
#include "netz/raum.h"
