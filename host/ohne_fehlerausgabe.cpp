#include "host/ohne_fehlerausgabe.h"

#include <fcntl.h>
#include <unistd.h>

OhneFehlerausgabe::OhneFehlerausgabe() : alt(dup(2)) {
    int leer = open("/dev/null", O_WRONLY);
    if (leer >= 0) {
        dup2(leer, 2);
        close(leer);
    }
}

OhneFehlerausgabe::~OhneFehlerausgabe() {
    if (alt >= 0) {
        dup2(alt, 2);
        close(alt);
    }
}
