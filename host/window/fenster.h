#pragma once
// The window (SDL2): the host of the real-time driver on the desktop. The
// settings file fills in what o leaves open. nullptr after saying why when
// there is no display.
#include "host/traeger.h"

std::unique_ptr<Traeger> fenster_oeffnen(const Optionen& o);
