// A game file that reaches for SDL: must not build.
#include <SDL.h>
