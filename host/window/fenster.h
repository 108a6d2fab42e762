#pragma once
// The backend with a window (SDL2): real time, the window's mouse and
// keys, the sound card. The settings file fills in what o leaves open.
// nullptr after saying why when there is no display.
#include "host/backend.h"

std::unique_ptr<Backend> backend_fenster(Optionen o);
