#pragma once
// The machine clock of a host in real time (a window, a web page). Machine
// time follows real time without waiting for it within a refresh: a wait
// shorter than a refresh (a poll of the mouse, a step of an effect) that
// ends before the next refresh tick after real time ends at once, and
// nobody could tell before the tick; across that tick it sleeps until real
// time reaches it. A longer wait (a pause of the game) ends when real time
// reaches its end, so that it lasts what it did. Machine time moves only
// as far as the program waits, as headless; only when it moves is the
// host's business.
#include <cstdint>

class Echtzeituhr {
public:
    uint64_t maschinenzeit() const { return m; }
    // The refresh tick machine time is in: a host shows at most one
    // picture a tick, also where a pause sleeps in steps.
    uint64_t tick() const;
    // Whether a wait up to ziel is short: at most one refresh, the wait for
    // the retrace among them (a refresh is not a whole number of us).
    bool kurz(uint64_t ziel) const;
    // One step of a wait up to ziel, at real time echt (us since the start),
    // kurz when the wait is shorter than a refresh: machine time moves on
    // as far as it may. 0 when it has reached ziel, else the real time to
    // sleep until before the next step.
    uint64_t schritt(uint64_t ziel, uint64_t echt, bool kurz);
    // Machine time jumps to ziel at once, and real time is taken to have
    // gone along (the skipped rest of the intro).
    void springen(uint64_t ziel);

private:
    uint64_t m = 0;
    int64_t versatz = 0;  // real time minus machine time, where they parted
};
