// The host's common part reaching for SDL, which only the window's part
// has: must not build.
#include <SDL.h>
