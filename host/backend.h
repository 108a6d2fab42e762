#pragma once
// The backend the machine runs on: a virtual clock (headless), or the
// real-time driver over a host (host/antrieb.h). It owns the clock and the
// passing of time, the sound output under the FM driver stand-in, what
// follows the end of the steering, and the comforts the port's keys ask
// for. Nothing else asks which one runs.
#include <cstdint>
#include <memory>
#include <string>

#include "host/optionen.h"

class Backend {
public:
    virtual ~Backend() = default;
    virtual uint64_t jetzt() = 0;               // machine microseconds
    virtual void laufen_bis(uint64_t us) = 0;   // lets machine time pass up to us
    // Machine time passes only while the program waits (a virtual clock).
    virtual bool uhr_steht() const = 0;
    // The sound output; false when there is none.
    virtual bool ton_oeffnen() = 0;
    // Output stopped, files finished; false, after saying why, when one could not be.
    virtual bool ton_schliessen() = 0;
    // Every steering is done.
    virtual void steuerung_fertig() = 0;
    // Work that lets no machine time pass goes on for long (host/maschine.h):
    // a host in real time gets its turn, a web page hands control back.
    virtual void atmen() {}
    // Lets the host live (its picture, its events) for about us of real
    // time while machine time stands still: a wait before the game may go
    // on (for the other side of a game over the network). A clock of its
    // own that stands still needs no such thing.
    virtual void innehalten(uint64_t /*us*/) {}
    // Machine time runs as fast as the program can go, as on a clock of
    // its own, while eilen holds (a side catching up with a game over the
    // network); the host still gets a picture and its turn once a refresh.
    virtual void eilen(bool /*an*/) {}

    // The comforts: a short message (a key's effect, a picture's name),
    // the volume changed (host/audio/lautstaerke.h), fullscreen switched,
    // a picture saved under pfad.
    virtual void melden(const std::string&) {}
    virtual void lautstaerke_geaendert() {}
    virtual void vollbild_wechseln() {}
    virtual void bild_gespeichert(const std::string& /*pfad*/, const std::string& /*name*/) {}
    // A notice over the picture until it is taken back (""): waiting for
    // the other player, the other side away.
    virtual void hinweisen(const std::string&) {}
    // The room of a game over the network, by its code.
    virtual void raum(const std::string& /*code*/) {}
};

// The backend of the running machine; one that does nothing while none runs.
Backend& backend();
void backend_setzen(std::unique_ptr<Backend> b);

// A virtual clock that jumps to whatever moment the program waits for, the
// music rendered in step with it into nothing or into o.wav. Throws
// ProgrammEnde{4} after saying why when the WAV file cannot be made.
std::unique_ptr<Backend> backend_headless(const Optionen& o);
