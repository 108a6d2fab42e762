#pragma once
// The settings file itself: an INI file the player may edit too. Read only
// when it is a regular file of sensible size; written back with only the
// lines of the settings that changed, every other line where it stood.
#include <optional>
#include <string>

#include "host/optionen.h"

struct Einstellungen {
    std::optional<int> breite, hoehe, x, y;   // the window when not fullscreen
    std::optional<bool> vollbild;
    std::optional<int> lautstaerke;
    // Only read, never set by the program: a line the player writes makes
    // that edition the default; --language counts for its run alone.
    std::optional<Sprache> sprache;

    bool operator==(const Einstellungen&) const = default;
};

// Reads pfad into e. Returns the one warning to give, or "" (a missing
// file is the first run, not worth one); lines not understood are skipped
// and named in it (the first ten, then how many more). A file that is not
// a regular file of sensible size is not read (nothing can block on it).
std::string einstellungen_lesen(const std::string& pfad, Einstellungen& e);
// Lays the settings e holds over the file at pfad (comments, other
// sections and keys, lines not understood and its mode kept) and writes it
// through a temporary file beside it, renamed over it, when that changes
// it. A link is followed only when it and its target are the player's and
// the target is a regular file; otherwise nothing is written. The warning,
// or "".
std::string einstellungen_schreiben(const std::string& pfad, const Einstellungen& e);
