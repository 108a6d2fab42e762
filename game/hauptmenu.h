#pragma once
#include <cstdint>

extern const char* p_blaster;     // value of BLASTER, or null
extern uint8_t blaster;           // 1 if BLASTER is set
extern uint8_t mausok;            // 1 while a press has been acted on and is still held

// The program from the banner to the return to the text screen.
void zelmor();
