#pragma once
// Paths on the command line are meant from where the program started, not
// from the data folder it changes to.
#include "host/optionen.h"

// Makes o's paths absolute, and the shots folder the start folder when
// none is given. If that folder is gone, a relative path means nothing:
// ProgrammEnde{2} after saying why, and no screenshot lands anywhere else.
void pfade_festlegen(Optionen& o);
