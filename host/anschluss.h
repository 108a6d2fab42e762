#pragma once
// The PC plugged into this machine: its clock is the backend's, its time
// passes through the time loop (host/takt.h), its mouse is the input
// owner's (host/eingabe.h), its keyboard's wait is the text screen's wait
// for a key, and its time of day is the seed.
#include <cstdint>

void pc_anschliessen(uint32_t saat);
// Before the game starts: the seed it will take (agreed with the other
// side of a game over the network).
void pc_saat(uint32_t saat);
void pc_abschliessen();
