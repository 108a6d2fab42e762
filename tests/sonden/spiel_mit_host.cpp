// A game file that reaches for the host: must not build.
#include "host/maschine.h"
