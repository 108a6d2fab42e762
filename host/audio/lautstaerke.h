#pragma once
// The music's volume in the port's audio path, under the game: the game's
// own music switch is untouched. 0..100 percent, and muted or not.
#include <cstdint>

inline constexpr int lautstaerke_vorgabe = 80;

void lautstaerke_setzen(int prozent);   // limited to 0..100; unmutes
int lautstaerke();
void stumm_umschalten();
bool stumm();
// Whether any music can play at all: a sound output under the FM driver
// stand-in. Set at start.
void musik_da_setzen(bool da);
bool musik_da();
// Scales interleaved stereo frames in place; safe on the audio thread.
void lautstaerke_anwenden(int16_t* proben, uint32_t frames);
