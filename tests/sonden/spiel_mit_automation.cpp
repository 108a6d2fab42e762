// A game file that reaches for the automation: must not build.
#include "automation/skript.h"
