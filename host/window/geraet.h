#pragma once
// The sound card of today's machine: the FM driver stand-in played through
// SDL's audio device, in its own thread, at the volume of lautstaerke.h.

bool geraet_oeffnen();  // false when there is no audio device
void geraet_schliessen();
