#pragma once
// The web page: the host of the real-time driver in a browser, over its
// canvas, pointer, touch and keys, and Web Audio. nullptr after saying
// why when the page has no canvas for the picture.
#include "host/traeger.h"

std::unique_ptr<Traeger> seite_oeffnen(const Optionen& o);
