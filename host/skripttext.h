#pragma once
// What a script and a recording (which is a script) share as text, for
// the script reader and the recording's header alike.
#include <cstddef>
#include <string_view>

// The longest line, without its line end.
inline constexpr size_t skript_zeile_max = 4096;
// The mark some editors put before a file's first line (UTF-8's byte order
// mark): skipped.
inline constexpr std::string_view utf8_marke = "\xEF\xBB\xBF";
