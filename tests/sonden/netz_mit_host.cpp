// The network part reaching for the host, which it does not know: must
// not build.
#include "host/maschine.h"
