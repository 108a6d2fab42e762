#pragma once
// The port's own keys (the game itself reads only the mouse) and what each
// does on the screen the program shows. The window's keys and the script
// command `key` both come here, so that a script does what the key does.
#include <cstdint>
#include <optional>
#include <string>

enum class Taste : uint8_t { esc, space, m, plus, minus, f11, f12 };

std::optional<Taste> taste_namens(const std::string& name);  // esc space m plus minus f11 f12
const char* taste_wort(Taste t);
// Without foto F12 saves no picture: a replay's, whose picture was saved
// when it was recorded.
void taste_druecken(Taste t, bool foto = true);

// F11 asked the window to switch fullscreen (headless nobody asks).
bool vollbild_wechsel_abholen();

// The window's title: "ZELMOR", or for two seconds what the last key did
// (the volume, the screenshot's name). Sets titel and returns true when
// the title to show is not titel.
bool fenstertitel(uint64_t jetzt_ms, std::string& titel);

void tasten_zuruecksetzen();
