#pragma once
// The backend in a web page: real time under the browser's event loop
// (the program's waits yield to it), the page's canvas, pointer, touch
// and keys, and Web Audio. nullptr after saying why when the page has no
// canvas for the picture.
#include "host/backend.h"

std::unique_ptr<Backend> backend_seite(Optionen o);
