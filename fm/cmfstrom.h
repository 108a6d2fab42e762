#pragma once
// The music block of a CMF song as the driver stand-in hands it to the
// player: every event complete and explicit, nothing the player misreads.
#include <cstddef>
#include <cstdint>
#include <vector>

// Walks the events in p[0..n) up to the end-of-track event, the end of the
// data or the first malformed event, and writes them out again:
// - every event with its own status byte (no running status);
// - note-offs 0x8n as note-ons 0x9n of velocity 0, which the player knows;
// - note numbers of note-ons moved by `transponieren` semitones (0..127);
// - sysex, meta and other system events left out, their delays kept;
// - a program change to instrument 0 on all 16 channels first, so that no
//   channel plays an instrument outside the song's table;
// - the end-of-track event 0xFF 0x2F last.
// The result starts with a delay of one tick before the program changes, so
// a player that wraps round at the end stops there instead of replaying.
std::vector<uint8_t> cmf_strom(const uint8_t* p, size_t n, int16_t transponieren);
