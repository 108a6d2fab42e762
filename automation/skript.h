#pragma once
// The automation script: pointer commands, waits on the machine clock,
// waits for a screen, the port's keys, screenshots and state lines. It
// drives the machine as its steering (host/steuerung.h), its input joins
// the one queue (host/eingabe.h), and it reads the game as the port knows
// it (host/spielkunde.h).
#include <string>

// Reads a script file whole (errors end the program with ProgrammEnde{2}
// before anything runs) or a stream ("-" standard input, a named pipe)
// line by line as the program gets to it, and lets it steer the machine.
// Lines longer than 4096 bytes are bad.
void skript_starten(const std::string& quelle);
// Stops reading, and steering.
void skript_beenden();
