#pragma once
#include <cstdint>

#pragma pack(push, 1)
struct PCX {
    uint8_t her, ver, cod, bit;
    uint16_t xmin, ymin, xmax, ymax, aufx, aufy;
    uint8_t fskala[48];
    uint8_t reserve, colorebene;
    uint16_t bytezeile, gray;
    uint8_t filler[58];
};
#pragma pack(pop)
static_assert(sizeof(PCX) == 128);

extern PCX pcx;

// Picture file into page nummer1, encoded bytes through scratch page nummer,
// its palette into farb when farbok is 1.
void pcxload(uint8_t nummer, int8_t nummer1, const char* help_s, uint8_t farbok);
// The decoder on its own: 64000 pixels from the stream into ziel; returns
// the pixels written (fewer when the stream ends early).
uint32_t pcx_entpacken(const uint8_t* quelle, uint32_t laenge, uint8_t* ziel);
