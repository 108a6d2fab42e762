#pragma once
// What the network part says to the player, in both editions.
#include <string>

struct Netzworte {
    const char* warten;        // the room's code follows
    const char* weg;
    const char* zurueck;
    const char* gegangen;
    const char* abgebrochen;
    const char* frei;          // the other side was away too long
    const char* verbindung;    // no connection to the broker
    const char* aus_dem_takt;  // a short account of the difference follows
};

extern const Netzworte netzworte_de, netzworte_en;
