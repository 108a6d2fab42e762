#pragma once
// VGA stand-in: the mode-13h frame buffer (page 0) and the 256-entry DAC.
// BIOS interrupt 10h sets the mode (AX = mode) and loads DAC blocks
// (AX = 0x1012, BX first register, CX count, ES:DX table).
#include <cstdint>

// The picture of mode 13h: one palette index per pixel, row by row.
inline constexpr int vga_breite = 320, vga_hoehe = 200;
inline constexpr int vga_bytes = vga_breite * vga_hoehe;

extern uint8_t vga_speicher[vga_bytes];
extern uint8_t vga_dac[768];

struct Regs;
void bios_video(Regs& r);          // interrupt 10h, installed at every start of the PC

bool grafikmodus();                // true in mode 13h, false on the text screen
uint32_t dac_ladungen();           // DAC block loads so far (for tests)

// The DAC's 256 colours as 0xAARRGGBB, as the monitor shows them.
void dac_farben(uint32_t* farbe);
// Page 0 through the DAC, 32-bit 0xAARRGGBB, vga_breite x vga_hoehe.
void bild_umwandeln(uint32_t* ziel);
