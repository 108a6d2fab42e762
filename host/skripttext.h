#pragma once
// The script language, written down once: its command words, the names
// of the buttons and the port's keys, the number format of a wait, and
// the state line that `state` prints and `check` compares. The script
// reader (automation/skript.h) reads it, the recording (host/aufnahme.h)
// writes it.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "host/tasten.h"

// The longest line, without its line end.
inline constexpr size_t skript_zeile_max = 4096;
// The mark some editors put before a file's first line (UTF-8's byte order
// mark): skipped.
inline constexpr std::string_view utf8_marke = "\xEF\xBB\xBF";

// The commands.
namespace befehl {
inline constexpr std::string_view warten = "wait", bewegen = "move", klick = "click", druecken = "press",
                                  loslassen = "release", bis = "until", bild = "shot", taste = "key",
                                  zustand = "state", pruefen = "check", ende = "quit";
}

// The longest wait or time limit, in milliseconds: a day.
inline constexpr uint64_t skript_tag_ms = 86400000;

// The mouse's buttons: left, right, middle as the bits 1, 2, 4. 0 for a
// name that is none.
uint8_t knopf_bits(std::string_view name);
const char* knopf_wort(unsigned bit_nr);
inline constexpr unsigned knopf_zahl = 3;

// The port's keys: esc space m plus minus f11 f12.
std::optional<Taste> taste_namens(std::string_view name);
const char* taste_wort(Taste t);

// A wait: milliseconds with up to three decimals for the microseconds.
std::string dauer_text(uint64_t us);
// nullopt for anything else, or for more than a day.
std::optional<uint64_t> dauer_lesen(std::string_view text);

// A state line at machine time t (us): {"t":MS,"screen":"NAME",FIELDS},
// the screen shown now as its word and the fields given (JSON members).
std::string zustand_zeile(uint64_t t, const std::string& felder);
