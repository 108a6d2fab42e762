#pragma once
// The folders a desktop's programs keep their files in, by the XDG rules:
// $XDG_..._HOME when it is an absolute path, else a folder under the home.
#include <string>

// variable: "XDG_CONFIG_HOME", "XDG_STATE_HOME"; unter_heim: ".config",
// ".local/state". "" when neither is known.
std::string xdg_ordner(const char* variable, const char* unter_heim);
