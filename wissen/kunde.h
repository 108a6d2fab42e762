#pragma once
// The port's knowledge of the game, as the hosts and the automation ask
// for it.
#include "host/spielkunde.h"

Spielkunde spielkunde_des_spiels();
