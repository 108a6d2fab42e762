#pragma once
// A WAV file of 16-bit stereo frames at fm_rate, written as they come.
#include <cstdint>
#include <cstdio>

// nullptr when the file cannot be created.
std::FILE* wav_oeffnen(const char* pfad);
void wav_schreiben(std::FILE* f, const int16_t* frames, uint32_t n);
// Fills in the sizes and closes the file.
void wav_schliessen(std::FILE* f);
