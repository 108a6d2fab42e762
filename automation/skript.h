#pragma once
// The automation script: pointer commands, waits on the machine clock,
// waits for a screen, the port's keys, screenshots and state lines. It
// drives the machine as its steering (host/steuerung.h).
#include <string>

// What the script reads of the game, handed over by main.
struct Spielsicht {
    const char* (*schirm)();     // the screen the game shows
    std::string (*zustand)();    // the game's fields of a `state` line, JSON members
};

// Reads a script file whole (errors end the program with ProgrammEnde{2}
// before anything runs) or a stream ("-" standard input, a named pipe)
// line by line as the program gets to it, and lets it steer the machine.
// Lines longer than 4096 bytes are bad.
void skript_starten(const std::string& quelle, Spielsicht sicht);
// Stops reading, and steering.
void skript_beenden();
