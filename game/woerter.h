#pragma once
// The words the program draws itself, one table per edition, in the PC's
// code page (pc/codeseite.h). An edition was compiled with its own words;
// here main chooses the table once, before the game runs, and nothing else
// of the game changes with it.
struct Woerter {
    const char* klick;           // the prompt for a click
    const char* keiner_gewinnt;  // over a draw's result picture
    const char* fehler[4];       // the computer's internal error notices 1..4
    const char* titel;           // the text screen's banner
    const char* treiber[3];      // the lines about the missing music driver
};

extern const Woerter woerter_de, woerter_en;
// The table in force: the German one unless main chose another.
extern const Woerter* woerter;
