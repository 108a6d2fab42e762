// A game file that reaches for the web host: must not build.
#include "host/web/seite.h"
