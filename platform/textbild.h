#pragma once
#include <cstdint>

// The text screen as 640 x 200 pixels (80 x 25 cells of 8 x 8), light grey on black.
void textbild_malen(uint32_t* ziel, int pitch);
