#pragma once
// The sound output under the FM driver stand-in. With a window it is the
// audio device; headless the music is rendered in step with the virtual
// clock, into nothing or into a WAV file.
#include <cstdint>

bool ton_oeffnen_sdl();                    // false when there is no audio device
void ton_oeffnen_headless(const char* wav); // wav may be nullptr
void ton_vorruecken(uint64_t us);          // headless: machine time went on by us
void ton_schliessen();                     // output stopped, WAV file finished
bool ton_vorhanden();
