#pragma once
// Picture files (".MCP"): a PCX header, the run-length stream, the
// separator 12 and the palette in 8-bit levels.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "tools/bild.h"

// The game reads the stream and the separator into one 64000-byte page.
inline constexpr size_t pcx_strom_grenze = 64000;

std::vector<uint8_t> pcx_daten(const Bild& b);
// Bytes of the encoded stream plus separator: what must fit the page.
size_t pcx_strom(const std::vector<uint8_t>& datei);
