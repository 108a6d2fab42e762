// The network part with libmosquitto, nettle and its own headers: must
// build, so that the probes above fail for what they include and nothing
// else.
#include <mosquitto.h>
#include <nettle/sha2.h>

#include "netz/leitung_mosquitto.h"
#include "netz/raum.h"
