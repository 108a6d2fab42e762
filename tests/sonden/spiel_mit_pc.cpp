// A game file as it should be: the game's modules and the PC. Must build,
// so that the probes above fail for what they include and nothing else.
#include "game/regeln.h"
#include "graphics/seiten.h"
#include "media/maus.h"
#include "music/zelsnd.h"
#include "pc/dos.h"
#include "pc/uhr.h"
