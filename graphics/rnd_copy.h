#pragma once
#include <cstdint>

void rnd_copy(uint8_t nummer);
