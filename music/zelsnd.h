#pragma once
// Song playback: one CMF song at a time in the buffer `music`, started,
// repeated and stopped through the FM driver, and the game's pause.
#include <cstdint>

inline constexpr uint32_t music_groesse = 20000;

// Starts at offset 0 of a segment of its own (see c_play_s).
extern uint8_t music[music_groesse];
extern uint8_t soundon;   // the player's music switch
extern uint8_t songda;    // 0: the last request loaded its file
extern uint8_t cmfloop;   // 1: the loaded song is repeated

void c_play(uint8_t nummer);
void c_play_s();
void song_loop();
void song_aus();
// 0 loaded, 1 missing or longer than the buffer (which then stays as it was).
uint8_t cmfload(const char* helps);
void de_lay(int16_t pupu);
