#pragma once
// The game's layer over the resident FM music driver: found among the
// software interrupts 0x80..0xBF by its name, called with a function
// number in BX and its parameters in AX, CX and DX; it answers in AX.
#include <cstdint>

#include "pc/dos.h"

// The header at the start of a CMF song; numbers are 16-bit little-endian.
struct __CA {
    char f_id[4];
    uint16_t c_vers;
    uint16_t c_iofs;    // instrument block, from the start of the file
    uint16_t c_mofs;    // music block, from the start of the file
    uint16_t c_tick;
    uint16_t c_clock;   // clock ticks per second
    uint16_t c_tofs;
    uint16_t c_cofs;
    uint16_t c_remofs;
    uint8_t c_kan[16];
    uint16_t c_itot;    // instruments in the block (low byte used)
    uint16_t c_tempo;
};
static_assert(sizeof(__CA) == 40);

extern uint16_t cmf_irq;
extern uint8_t cmfdriver_ok;
// Written by the driver at any time, from the sound output's thread.
extern uint8_t cmf_status;

// The status byte as it is now; every test of it must read it afresh.
// The byte stays plain (the driver writes it through the far address it
// was given), so it is read with the compiler's atomic builtin, as GCC
// and clang both have it.
inline uint8_t cmf_status_lesen() { return __atomic_load_n(&cmf_status, __ATOMIC_SEQ_CST); }

uint8_t cmfinit();
void cmf_use();
void cmf_set_status_byte();
// cmf_buffer: a loaded song, its header first.
uint8_t _cmf_set_instruments(FarPtr cmf_buffer);
void cmf_set_driverclock(uint16_t frequency);
void cmf_set_transposeofs(int16_t offset);
uint8_t cmf_play_song(FarPtr cmf_buffer);
uint16_t cmf_stop();
uint16_t cmf_reset();
void cmf_terminate();
