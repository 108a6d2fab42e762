#pragma once
// Headless sound: the FM driver stand-in rendered in step with the virtual
// clock, into nothing or into a WAV file.
#include <cstdint>

// wav may be nullptr; false, after saying why, when the file cannot be
// made. A named pipe waits for its reader (host/ausgabedatei.h).
bool tonspur_oeffnen(const char* wav);
// Machine time went on by us. A WAV file that cannot be written any more
// is reported and ends the run with ProgrammEnde{4}, but for a pipe's
// writing cut off by a request to end. Nothing while closed.
void tonspur_vorruecken(uint64_t us);
// The WAV file finished; false, after saying why, when it could not be.
bool tonspur_schliessen();
