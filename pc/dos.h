#pragma once
// Stand-in for the DOS services the game used: far memory addressed by
// segment:offset, the interrupt vector table, software interrupts and the
// run-time library's random generator.
#include <cstdint>

struct Regs {
    uint16_t ax = 0, bx = 0, cx = 0, dx = 0, es = 0;
};

struct FarPtr {
    uint16_t seg = 0, off = 0;
};

using Behandler = void (*)(Regs&);

// Segment 0 holds the interrupt vector table (1024 bytes), 0xA000 the
// video memory. Static blocks get a segment of their own when first asked
// for, fourteen at most (the program stops with an error at a fifteenth);
// a pointer inside a known block maps to that block's segment.
FarPtr far_adresse(const void* p, uint32_t laenge);
// Pointer to n bytes at a, or nullptr unless all n lie inside one block.
uint8_t* far_zeiger(FarPtr a, uint32_t n);

FarPtr getvect(uint8_t nr);
void setvect(uint8_t nr, FarPtr ziel, Behandler b);
// Calls the handler installed at nr; a vector without a handler does nothing.
void int86(uint8_t nr, Regs& r);
// Forgets every vector and block except the built-in ones (video, mouse).
void dos_zuruecksetzen();

// The run-time generator: values 0..32767.
void dos_srand(uint32_t saat);
int16_t dos_rand();
