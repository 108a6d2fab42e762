#include "host/ohne_fehlerausgabe.h"

#include <fcntl.h>
#include <unistd.h>

namespace {

int echt = 2;  // the real standard error: 2, or its copy while silenced

}  // namespace

OhneFehlerausgabe::OhneFehlerausgabe() : alt(dup(2)), aussen(echt) {
    if (aussen == 2 && alt >= 0) echt = alt;
    int leer = open("/dev/null", O_WRONLY);
    if (leer >= 0) {
        dup2(leer, 2);
        close(leer);
    }
}

OhneFehlerausgabe::~OhneFehlerausgabe() {
    echt = aussen;
    if (alt >= 0) {
        dup2(alt, 2);
        close(alt);
    }
}

int fehlerausgabe() { return echt; }
