#pragma once
// The help a host in real time shows over the game (F1): the game's rules
// pictures from its data set, then the port's keys, in the edition's words.
#include <string>
#include <vector>

#include "host/optionen.h"
#include "host/schirmbild.h"

// What one of the port's keys does, in parts: the window's help gives
// each part a line, the page's help panel joins them.
struct Tastenhilfe {
    const char* taste;
    std::vector<const char*> teile;
};
// The port's keys in the edition's words, as every host's help lists them;
// the key of the help itself is each host's own.
const std::vector<Tastenhilfe>& hilfe_tasten(Sprache sprache);

// How many pages the help has: the rules pictures the data set holds, and
// the keys.
int hilfe_seiten();
// Page seite (0 the first) with its line of what goes on; valid until the
// next call. The rules pictures are read from the data set each time.
Schirmbild hilfe_seite(int seite, Sprache sprache);
