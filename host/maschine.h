#pragma once
// Today's machine carrying the PC: the backend the command line chose (a
// window or headless), the environment, the sound output and the FM driver
// stand-in, and the time loop that lets machine time pass.
#include <cstdint>

#include "host/backend.h"
#include "host/optionen.h"
#include "host/spielkunde.h"

// Makes the paths in o absolute (from the start folder), settles its
// language, changes to the data folder it finds (the language's own beside
// the German one), opens the backend (headless, or the one echtzeit makes)
// and switches the PC on. Throws ProgrammEnde{2} after saying why when
// there is no display or the data folder cannot be entered.
void maschine_starten(Optionen& o, const Spielkunde& kunde, Echtzeitbau echtzeit);
// False, after saying why, when an output file could not be finished.
bool maschine_beenden();

// Lets machine time run to the given moment: requests from outside, the
// steering (host/steuerung.h), events and pictures, the sound.
void maschine_laufen_bis(uint64_t us);

// Requests from outside (signals, window close) are checked as time passes.
void ende_anfordern(int code);
bool ende_steht_an();
// Ends the run at once (throws ProgrammEnde) when one was requested or
// --max-wall has passed.
void anforderung_pruefen();
// For work that lets no machine time pass (checking a long script, its
// commands that take no time), every few hundred steps: as
// anforderung_pruefen, and a host in real time takes its turn (its events,
// the browser's) once 50 ms of real time have passed since it last had it.
void maschine_atmen();
// The exit code of a run that ends with code: that of an end requested
// before and not yet taken (the watchdog's 3, a signal's 0), else code.
int erstes_ende(int code);

// The machine time at which a steering finds the game as it is now: it
// acts at the first step of the time loop that reaches that time, and now
// may be later in the same instant (a wait begun after the game's code ran
// in it), so then the next microsecond, inside the wait.
uint64_t maschine_augenblick();
