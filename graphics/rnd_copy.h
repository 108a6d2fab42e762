#pragma once
#include <cstdint>

// The dissolve's next pixel offset after r (values past the page are skipped).
uint16_t rnd_weiter(uint16_t r);
void rnd_copy(uint8_t nummer);
