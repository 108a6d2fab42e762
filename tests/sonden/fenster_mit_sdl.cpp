// The window's part with SDL, the host's common part and the PC: must
// build, so that SDL is missing above because those parts do not link it.
#include <SDL.h>

#include "host/eingabe.h"
#include "host/window/fenster.h"
#include "pc/video.h"
