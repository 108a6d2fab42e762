#pragma once
// Screen pages: page 0 is the visible screen, pages 1..5 static buffers.
// Pages are named by number (0..5) or by page-table entry (kad0..kad5).
#include <cstdint>

inline constexpr int seite_breite = 320;
inline constexpr int seite_hoehe = 200;
inline constexpr int seite_bytes = 64000;

extern uint8_t kit1[seite_bytes], kit2[seite_bytes], kit3[seite_bytes],
    kit4[seite_bytes], kit5[seite_bytes];
extern uint16_t kad0, kad1, kad2, kad3, kad4, kad5;
extern uint8_t* screenadr;
extern uint16_t sadr, zadr;

void seiten_anlegen();             // fills the page table and screenadr
uint8_t* seite(int8_t nummer);     // page by number: 1..5, anything else page 0
uint8_t* seite_von(uint16_t kad);  // page by page-table entry

void grafik(int16_t mode);
void kitwahl(int8_t nummer1);
void zielwahl(int8_t nummer1);
void vgacls(uint8_t pcolor, int8_t znu);
void vsync();
void scopyd(uint16_t quell, uint16_t ziel);
void rc_copy(uint16_t quell, int16_t px, int16_t py, int16_t cbreit, int16_t clang,
             uint16_t ziel, int16_t zx, int16_t zy);
void rcs_copy(uint16_t quell, int16_t px, int16_t py, int16_t cbreit, int16_t clang,
              uint16_t ziel, int16_t zx, int16_t zy);
