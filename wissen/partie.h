#pragma once
// The port's knowledge of the game for two sides on two machines, as the
// network part asks for it.
#include "netz/partie/partiekunde.h"

Partiekunde partiekunde_des_spiels();
