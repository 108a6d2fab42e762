// The host's common part reaching for the window's: must not build.
#include "host/window/fenster.h"
