// The host's common part reaching for the web host's: must not build.
#include "host/web/seite.h"
