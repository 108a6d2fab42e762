#pragma once
// The screen as the port reports it: what it names is on screen and takes
// input at once.
#include "game/zustand.h"

Schirm schirm_jetzt();
