// The window reaching for the web host: must not build.
#include "host/web/seite.h"
