#pragma once
// What a host in real time (a window, a web page) supplies: its real
// clock, its picture, its sleep, its events, its sound card and the
// comforts. Everything they share is the real-time driver's
// (host/antrieb.h), which uses a host only through this.
#include <cstdint>
#include <memory>
#include <string>

#include "host/optionen.h"
#include "host/schirmbild.h"

class Traeger {
public:
    virtual ~Traeger() = default;
    // Real microseconds since the host started.
    virtual uint64_t echt() = 0;
    // Shows what changed since the last picture.
    virtual void zeigen(const Schirmbild& bild) = 0;
    // Sleeps (or yields to the browser) until real time bis, 0 for a turn
    // only; a signal wakes it. The events that came meanwhile go to the
    // driver (antrieb_bewegen and the others).
    virtual void schlafen_bis(uint64_t bis) = 0;
    // The sound card under the FM driver stand-in; false when there is none.
    virtual bool ton_oeffnen() = 0;
    virtual void ton_schliessen() = 0;

    // The comforts.
    virtual void titel(const std::string& titel) = 0;
    // Whether the system pointer should show: the game draws none of its own now.
    virtual void systemzeiger(bool zeigen) = 0;
    virtual void vollbild_wechseln() = 0;
    virtual void bild_gespeichert(const std::string& /*pfad*/, const std::string& /*name*/) {}
    // The music's volume 0..100 and whether it is muted, or -1 when no
    // music can play; at the start and whenever it changes.
    virtual void lautstaerke_gezeigt(int /*prozent*/, bool /*stumm*/) {}
    // The screen shown now, by its word in scripts, whenever it changes.
    virtual void schirm_gezeigt(const char* /*wort*/) {}
    // The room of a game over the network, by its code, once it is known
    // (to be shared).
    virtual void raum_gezeigt(const std::string& /*code*/) {}
    // The first text screen or graphics picture was shown; gewartet: us
    // the driver had slept until then (for the measuring scripts).
    virtual void erstes_bild(bool /*grafik*/, uint64_t /*gewartet*/) {}
};

// The host main chose, for runs without --headless; nullptr after saying
// why when it cannot be had (no display).
using Traegerbau = std::unique_ptr<Traeger> (*)(const Optionen& o);
