#pragma once
// The pointer that the mouse driver reads (pc/wirt.h): moved by the
// window's mouse or by a steering from outside (host/steuerung.h).
#include "pc/wirt.h"

extern Zeiger zeiger;
// While a steering drives the machine the window's mouse is ignored.
extern bool zeiger_ferngesteuert;
