#pragma once
// A WAV file of 16-bit stereo frames, written as they come.
// Every failure leaves errno set.
#include <cstdint>
#include <cstdio>

// Begins the file opened for writing in f with its header; false when it
// cannot be written.
bool wav_anfangen(std::FILE* f, uint32_t rate);
bool wav_schreiben(std::FILE* f, const int16_t* frames, uint32_t n);
// The frames so far onto the disk and their size into the header, so that
// a run that is killed still leaves a file that plays up to here. A file
// that cannot seek (a pipe) keeps the header it began with.
bool wav_kopf_aktualisieren(std::FILE* f);
// The final sizes, then closes the file; false when anything failed.
bool wav_schliessen(std::FILE* f);
