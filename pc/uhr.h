#pragma once
// The machine clock, as the host keeps it (pc/wirt.h): real time, or a
// virtual time that only advances when the program waits.
#include <cstdint>

// The refresh rate of mode 13h; retrace_warten waits for its next tick.
inline constexpr uint32_t retrace_hz = 70;

// The first refresh tick after machine time us.
uint64_t naechster_tick(uint64_t us);

uint32_t uhr_ms();                 // machine milliseconds since start
uint64_t uhr_us();
void delay(uint32_t ms);           // the run-time millisecond wait
void retrace_warten();             // until the next refresh tick
uint32_t uhr_saat();               // seed for the generator: --seed or the time in seconds
