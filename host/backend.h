#pragma once
// What each of the two backends owns: the clock and the passing of time
// (with a window: events and pictures), the keyboard's wait, the sound
// output under the FM driver stand-in, and what follows a steering's end.
// Everything in which a window and headless differ is here.
#include <cstdint>
#include <memory>

#include "host/optionen.h"

class Backend {
public:
    virtual ~Backend() = default;
    virtual uint64_t jetzt() = 0;               // machine microseconds
    virtual void laufen_bis(uint64_t us) = 0;   // lets machine time pass up to us
    // Machine time passes only while the program waits (a virtual clock).
    virtual bool uhr_steht() const = 0;
    virtual int taste_warten() = 0;             // getch
    // The sound output; false when there is none.
    virtual bool ton_oeffnen() = 0;
    // Output stopped, files finished; false, after saying why, when one could not be.
    virtual bool ton_schliessen() = 0;
    virtual void steuerung_fertig() = 0;
    // Work that lets no machine time pass has run for a while: a host in
    // real time takes its turn if 50 ms of real time have passed since it
    // last had it.
    virtual void atmen() {}
};

// A virtual clock that jumps to whatever moment the program waits for, the
// music rendered in step with it into nothing or into o.wav. Throws
// ProgrammEnde{4} after saying why when the WAV file cannot be made.
std::unique_ptr<Backend> backend_headless(const Optionen& o);

// The backend in real time that main chose (a window), for runs without
// --headless; nullptr after saying why when it cannot be had.
using Echtzeitbau = std::unique_ptr<Backend> (*)(Optionen o);
