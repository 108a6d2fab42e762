#pragma once
// Stand-in for the resident FM music driver: a software interrupt in
// 0x80..0xBF whose segment carries "FMDRV" at offset 0x103, answering
// function numbers in BX with the result in AX:
//   1  DX:AX = status byte (0000:0000 none); 0xFF while a song plays, else 0
//   2  CX instruments of 16 bytes at DX:AX; 1 when they are not in memory
//   4  AX = timer divisor, the song clock is 1193180 / AX ticks per second
//   5  AX = transposition in semitones (signed), from the next song on
//   6  DX:AX = music block; 1 when a song plays, the block or the
//      instruments are not in memory, or the player refuses the song
//   7  stop; 1 when no song plays
//   8  reset: instruments, clock and transposition back to their defaults;
//      1 while a song plays
// Songs play where the sound output calls fm_laufen: a sound card's
// thread, or the steps of a clock that renders them.
#include <cstdint>

#include "fm/fmspieler.h"

void fm_installieren(uint8_t nr = 0x80);
void fm_entfernen();

// The sound output lets n frames (fm_rate, stereo) pass: rendered into
// ziel, or with ziel nullptr only the song's time runs on.
void fm_laufen(int16_t* ziel, uint32_t n);
