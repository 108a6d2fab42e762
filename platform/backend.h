#pragma once
// What the two backends provide to the machine: their clock, letting time
// pass (with a window: events and pictures), the pointer and the keyboard.
#include <cstdint>
#include <memory>

#include "platform/optionen.h"

class Backend {
public:
    virtual ~Backend() = default;
    virtual uint64_t jetzt() = 0;               // machine microseconds
    virtual void laufen_bis(uint64_t us) = 0;   // let machine time pass up to us
    virtual bool taste_abholen() { return false; }  // a key was pressed since last asked
    virtual bool hat_fenster() const { return false; }
};

std::unique_ptr<Backend> backend_headless();
// nullptr after saying why when there is no display.
std::unique_ptr<Backend> backend_sdl(const Optionen& o);

// The pointer as the mouse driver sees it, in screen pixels.
struct Zeiger {
    int16_t x = 160, y = 100;
    uint16_t tasten = 0;
};
extern Zeiger zeiger;
extern bool zeiger_vom_skript;  // while a script runs the real pointer is ignored

// The built-in interrupt handlers: BIOS video (10h) and the mouse driver (33h).
struct Regs;
void bios_video(Regs& r);
void maustreiber(Regs& r);

// Requests from outside (signals, window close) are checked as time passes.
void ende_anfordern(int code);
bool ende_steht_an();
