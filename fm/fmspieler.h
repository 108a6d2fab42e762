#pragma once
// The song on the emulated chip: AdPlug's CMF player on its Nuked OPL3
// emulator, timed in sample frames. The caller serialises all calls.
#include <cstdint>
#include <vector>

inline constexpr uint32_t fm_rate = 44100;  // frames per second, stereo

void spieler_anlegen();
void spieler_abbauen();

// Starts a song from `anzahl` 16-byte instruments (nullptr when none) and a
// stream made by cmf_strom; false when the player refuses it.
bool spieler_starten(const uint8_t* instrumente, uint16_t anzahl, const std::vector<uint8_t>& strom);
// Ends the song and silences the chip.
void spieler_stoppen();
// Song ticks per second; takes effect at once, also within a song.
void spieler_takt(double hz);

// Lets n frames pass: rendered into ziel (stereo), or with ziel nullptr
// only the song's timing runs. Returns true when the song ended in them;
// after that the chip rings out but the song no longer advances.
bool spieler_laufen(int16_t* ziel, uint32_t n);
