/* The pause between two samples of scripts/messfuehler.c: a random whole
 * number of refresh ticks and a uniform fraction of one. Whatever the last
 * sample took, the fraction alone puts the next one on every phase of the
 * window's tick equally often; a pause of a range of milliseconds that is
 * no whole number of ticks would favour some phases. C and C++ alike. */
#pragma once
#include <stdint.h>

/* The window's refresh rate, and how many whole ticks a pause has. */
#define MESSPAUSE_HZ 70
#define MESSPAUSE_TICKS_MIN 5
#define MESSPAUSE_TICKS_MAX 6

/* splitmix64: small, and good enough for phases. */
static inline uint64_t messpause_zufall(uint64_t* zustand) {
    uint64_t z = (*zustand += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

/* The next pause in ns: MESSPAUSE_TICKS_MIN to MESSPAUSE_TICKS_MAX whole
 * ticks and a fraction of one, uniform to the ns. */
static inline int64_t messpause_ns(uint64_t* zustand) {
    const uint64_t ticks = MESSPAUSE_TICKS_MIN + messpause_zufall(zustand) % (MESSPAUSE_TICKS_MAX - MESSPAUSE_TICKS_MIN + 1);
    /* (ticks + u / 2^32) * 1e9 / 70, in integers without overflow. */
    const uint64_t u = messpause_zufall(zustand) >> 32;
    return (int64_t)((ticks * 1000000000ull + ((u * 1000000000ull) >> 32)) / MESSPAUSE_HZ);
}
