#pragma once
// The automation script: pointer commands, waits on the machine clock,
// waits for a screen, the port's keys, screenshots, state lines and checks
// of the state. It drives the machine as its steering (host/steuerung.h),
// its input joins the one queue (host/eingabe.h), and it reads the game as
// the port knows it (host/spielkunde.h). A recording (host/aufnahme.h) is
// such a script.
#include <string>

// Reads a script file whole (errors end the program with ProgrammEnde{2}
// before anything runs) or a stream ("-" standard input, a named pipe)
// line by line as the program gets to it, and lets it steer the machine.
// Lines longer than 4096 bytes are bad. Of a recording a last line without
// its newline is left out, cut off when the recording's run ended, and its
// F12 saves a picture again only with fotos.
void skript_starten(const std::string& quelle, bool aufnahme = false, bool fotos = false);
// The game has ended by itself: a recording makes the checks it has left
// (its last), and input it has left for the game is a difference
// (ProgrammEnde{5}).
void skript_spielende();
// Stops reading, and steering.
void skript_beenden();
