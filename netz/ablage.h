#pragma once
// Where a side keeps what it needs to take its seat again after a restart,
// one small text per room: natively a file per room in a folder, in the
// page later the browser's storage.
#include <functional>
#include <optional>
#include <string>

struct Ablage {
    // The text kept for the room, nullopt when there is none (or, with a
    // sentence in `fehler`, when it cannot be read).
    std::function<std::optional<std::string>(const std::string& code, std::string& fehler)> lesen;
    // "" when kept, else why not, one sentence.
    std::function<std::string(const std::string& code, const std::string& text)> schreiben;
    std::function<void(const std::string& code)> loeschen;
};

// ${XDG_STATE_HOME:-~/.local/state}/zelmor/rooms, or "" without a home folder.
std::string ablage_standardordner();
// Files named by the room's code in `ordner` (made when first written), mode
// 0600, each written whole under another name and renamed over the old one.
Ablage ablage_ordner(const std::string& ordner);
