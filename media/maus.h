#pragma once
#include <cstdint>

extern int16_t mx, my, mb;
extern uint8_t mouse_s, mouse_h;

void mausinit();
void hidem();
void mausxy();
int16_t mausb();
void mausloop();
