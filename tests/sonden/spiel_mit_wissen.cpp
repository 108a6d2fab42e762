// A game file reaching for what the port knows of it: must not build.
#include "wissen/kunde.h"
