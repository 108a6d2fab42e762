// The host reaching for the automation that steers it: must not build.
#include "automation/skript.h"
