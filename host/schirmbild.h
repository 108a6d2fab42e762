#pragma once
// What a host shows: page 0 through the DAC, or the text screen.
#include <cstdint>

struct Schirmbild {
    const uint8_t* punkte = nullptr;   // colour indices, row by row
    int b = 0, h = 0;
    const uint32_t* farben = nullptr;  // 256 colours, 0xAARRGGBB
};

// The picture in force now; valid until the next call.
Schirmbild schirmbild_jetzt();
