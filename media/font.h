/*
 * Declares the glyph table and the text calls that draw from it; load the font before printing.
 */
#pragma once
#include <cstdint>

struct BIT {
    uint8_t bit0 : 1, bit1 : 1, bit2 : 1, bit3 : 1, bit4 : 1, bit5 : 1, bit6 : 1, bit7 : 1;
};
struct ZSA {
    BIT fnt[8];
};
/* fontload reads the file straight into the table, so a glyph must be eight bytes without padding. */
static_assert(sizeof(ZSA) == 8);

extern ZSA zsatz[256];
extern uint8_t fntx, fnty;

void fontload(const char* help_s);
uint8_t fntbit(uint8_t i, uint8_t ii, uint8_t iii);
void fprint(int8_t wohin, const char* help_s, int16_t px, int16_t py, int16_t tcolor,
            int16_t opaque);
void fprintz(int8_t wohin, int32_t zahl, int16_t px, int16_t py, int16_t tcolor,
             int16_t opaque);
