// A game file that reaches for the FM driver stand-in instead of its
// interrupt: must not build.
#include "fm/fmtreiber.h"
