#pragma once
#include <cstdint>

// Line of one colour on the page buffer at seg:off; both end points drawn.
void linedraw(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t farbe,
              uint16_t off, uint16_t seg);
// The same for a page given by number (callers pass 4 or 5).
void linie(int8_t seite_nr, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t farbe);
