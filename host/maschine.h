#pragma once
// Today's machine carrying the PC, started and stopped: the signals and
// the watchdog (host/signale.h), the paths and the data folder, the
// backend the command line chose (headless, or the real-time driver over
// the host main chose), the sound card and the PC plugged in.
#include "host/optionen.h"
#include "host/spielkunde.h"
#include "host/traeger.h"

// Makes the paths in o absolute (from the start folder), settles its
// language and seed, changes to the data folder it finds (the language's
// own beside the German one), opens the backend and switches the PC on.
// Throws ProgrammEnde{2} after saying why when there is no display or the
// data folder cannot be entered.
void maschine_starten(Optionen& o, const Spielkunde& kunde, Traegerbau traegerbau);
// False, after saying why, when an output file could not be finished.
bool maschine_beenden();

// For work that lets no machine time pass (checking a long script, its
// commands that take no time), every few hundred steps: a request to end
// ends the run (host/signale.h), and a host in real time takes its turn
// (its events, the browser's) once 50 ms of real time have passed since it
// last had it.
void maschine_atmen();
