#pragma once
// Resource archives: the highest record number, then per record the
// palette in DAC levels and the 64000 pixels, uncompressed.
#include <cstdint>
#include <vector>

#include "tools/bild.h"

std::vector<uint8_t> archiv_daten(const std::vector<Bild>& saetze);
