#pragma once
// Where the game's files are when the command line names no folder.
#include <string>

#include "host/optionen.h"

// The folder given, else the first of these that holds the game's files
// (the file kennzeichen, matched without regard to case): $ZELMOR_DATA,
// the data installed beside the program, the build's data beside it, the
// start folder. A $ZELMOR_DATA without them is named in one line on
// standard error, and so are all places looked at when none holds them.
// Another edition's set is the folder named unterordner inside the one
// found, or inside the one given when it has that folder (a folder given
// without it is taken as it is); a folder found without it is said in one
// line too. Returns "" to stay in the start folder.
std::string datenort(const std::string& gegeben, const char* kennzeichen, const std::string& unterordner = "");

// Settles o.data from the command line's folder and the edition
// (o.sprache), as datenort finds it with the game's files
// (host/spielkunde.h), and changes to it. A folder with none of the
// game's files, or an edition's own folder that lacks some, is named in
// one line; the game still runs, as it always did with files missing.
// ProgrammEnde{2} after saying why when the folder cannot be entered.
void datenort_betreten(Optionen& o);
