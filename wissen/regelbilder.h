#pragma once
// The game's rules as pictures of its data set, for a host's help: the
// title and the rules that the intro shows.
#include "host/spielkunde.h"

// 0 the title ("ZEL003.MCP"), 1 the rules ("ZEL004.MCP", drawn for the
// title's palette and shown with it), from the current folder.
bool regelbild(int nummer, Regelbild& bild);
