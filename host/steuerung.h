#pragma once
// Driving the machine from outside, as a hand at the mouse and the keys
// would (the automation): a steering registered at start acts whenever
// machine time passes, hands pointer states and the port's keys to the
// input owner (host/eingabe.h).
#include <cstdint>

struct Steuerschritt {
    uint64_t wieder_bei = UINT64_MAX;  // machine time at which it acts again
    bool fertig = false;               // it has nothing more to do
};

// Acts at machine time now. With uhr_steht machine time passes only while
// the program waits (headless): a steering waiting for its next input
// holds the machine there until the input comes, rather than let time pass.
using Steuerung = Steuerschritt (*)(uint64_t now, bool uhr_steht);

// Up to four act side by side, in the order they came. One that is done
// is forgotten; when the last is done, headless the program ends, as
// nothing could move the pointer any more, and with a window the window's
// mouse takes over.
void steuerung_anmelden(Steuerung s);
void steuerung_abmelden(Steuerung s);
