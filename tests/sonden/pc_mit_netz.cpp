// The PC reaching for the network part: must not build.
#include "netz/raum.h"
