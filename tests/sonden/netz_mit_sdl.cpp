// The network part reaching for SDL: must not build.
#include <SDL.h>
