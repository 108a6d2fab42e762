#pragma once
#include <cstdint>

extern int16_t mx, my, mb;
extern uint8_t mouse_s, mouse_h;
// 1 while mausloop waits for a fresh press (the buttons were seen up).
extern uint8_t klickwarten;

void mausinit();
void hidem();
void mausxy();
int16_t mausb();
void mausloop();
