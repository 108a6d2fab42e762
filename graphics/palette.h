#pragma once
#include <cstdint>

extern uint8_t farb[768];          // the palette in force, DAC levels 0..63
extern uint8_t nofarb[768];        // fade working copy, also a parking place

void farbset();
void fadeout(int8_t tz);
void blendeaus(uint8_t color, uint8_t speed);
void blendein_5a(uint8_t speed);
