#pragma once
#include <cstdint>

struct STARS {
    int16_t x, y;
    uint8_t ebene;
};
extern STARS star[500];

void animation1();
void animation2();
void animation3();
void pal_rot(int16_t start, int16_t end, uint8_t* tabelle);
void sterne();
void putpix1(int16_t x, int16_t y, uint8_t color);
