#pragma once
// The game screen: page roles, the sprite sheet and the drawing of the board.
#include <cstdint>

extern int16_t anim, animz;
extern uint8_t screennr;
extern const int16_t (&cpos)[24][2];
extern const int16_t (&cpos1)[24][2];

void grundscreen(uint8_t zip);
void bbox();
void bboy();
void zeige_dran(uint16_t ziel);    // turn indicator by dran and anim onto a page
void zeige_punkte();               // scores onto page 5
void zeige_maus();                 // mx, my limited, pointer onto page 5
