#pragma once
// Where a script's lines come from: a file read at once, or a stream
// (standard input, a named pipe, a device) read by a thread of its own
// line by line, so that the program runs while the writer is slow.
// Lines are bounded: a longer one is reported, and nothing after it read.
// A mark of UTF-8 before the first line is skipped.
#include <string>

#include "host/skripttext.h"

struct Skriptzeile {
    enum Art {
        zeile,      // text holds the line, without its newline
        noch_nicht, // a stream has no line yet
        ende,       // no more lines
        zu_lang,    // text holds the line's first bytes
        fehler,     // text says why the script cannot be read
    } art;
    std::string text;
    bool ohne_ende = false;  // the last line, without its newline
};

// "-" is standard input. False, with the reason in `warum`, when the script
// cannot be read at all (missing, a directory, no permission).
bool quelle_oeffnen(const std::string& pfad, std::string& warum);
// A regular file: the caller reads it whole before anything runs.
bool quelle_ist_datei();
// The next line; a stream waits for one at most `warten_ms` milliseconds.
Skriptzeile quelle_lesen(int warten_ms);
void quelle_schliessen();
