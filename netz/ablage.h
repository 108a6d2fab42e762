#pragma once
// Where a side keeps what it needs to take its seat again after a restart,
// one small text per seat of a room: natively a file per seat in a folder,
// locked while its program runs, so that two programs of one machine in one
// room never take the same seat; in the page the tab's own storage.
#include <functional>
#include <optional>
#include <string>

#include "netz/nachricht.h"

// Each copy of an Ablage shares what it holds; the last one gone lets go.
struct Ablage {
    // Takes a seat kept for the room that no running program holds, and
    // holds it: its text; nullopt when there is none (or, with a sentence
    // in `fehler`, when one cannot be read).
    std::function<std::optional<std::string>(const std::string& code, std::string& fehler)> nehmen;
    // Keeps the text as the seat and holds it; "" when kept, else why not,
    // one sentence.
    std::function<std::string(const std::string& code, Sitz sitz, const std::string& text)> schreiben;
    // Forgets the seat held, if any.
    std::function<void()> loeschen;
};

// ${XDG_STATE_HOME:-~/.local/state}/zelmor/rooms, or "" without a home folder.
std::string ablage_standardordner();
// Files CODE.a and CODE.b in `ordner` (made when first written), mode 0600,
// each written whole under another name and then put in place; the file of
// the seat held is locked (flock) until it is let go.
Ablage ablage_ordner(const std::string& ordner);
