#pragma once
// Outside text (a script's line, a recording's header) made safe for the
// terminal: control and non-ASCII bytes shown escaped, so that nothing of
// it can act on the terminal.
#include <cstddef>
#include <string>
#include <string_view>

// At most `hoechstens` characters of it, "..." after a cut.
std::string zeigbar(std::string_view text, size_t hoechstens = 80);
