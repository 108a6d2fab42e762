// The PC reaching for what carries it: must not build.
#include "host/eingabe.h"
