#pragma once
// What the PC needs from the machine that carries it: a clock and the
// passing of time, the mouse hardware the driver reads, the keyboard that
// getch waits for, and the seed the run-time library takes from the time
// of day. The host implements it and switches the PC on with it.
#include <cstdint>

// The mouse hardware as the driver reads it: a position in screen pixels
// and the buttons (bits: 1 left, 2 right, 4 middle).
struct Zeiger {
    int16_t x = 160, y = 100;
    uint16_t tasten = 0;
};

class Wirt {
public:
    virtual ~Wirt() = default;
    virtual uint64_t jetzt() = 0;              // machine microseconds
    virtual void laufen_bis(uint64_t us) = 0;  // lets machine time pass up to us
    virtual Zeiger maus() = 0;                 // the mouse on this poll
    virtual int taste_warten() = 0;            // waits for a key; its code
    virtual uint32_t saat() = 0;               // the time of day in seconds, or a fixed seed
};

// The PC as a machine starts: every vector and memory block forgotten but
// the built-in ones, the text screen on, its clock at the host's. nullptr
// switches it off: its clock stands at 0.
void pc_einschalten(Wirt* w);

// The host the PC runs on, nullptr while it is switched off.
Wirt* pc_wirt();
