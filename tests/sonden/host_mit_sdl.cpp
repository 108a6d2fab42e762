// The host with SDL and the PC: must build, so that SDL is missing above
// because those parts do not link it.
#include <SDL.h>

#include "host/eingabe.h"
#include "pc/video.h"
