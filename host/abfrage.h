#pragma once
// What the input owner tells whoever observes it (a recording): each poll
// of the mouse driver with what it took from the queue, and the port's
// keys that act on their own, with their machine times.
#include <cstdint>
#include <optional>

#include "host/tasten.h"
#include "pc/wirt.h"

// A pointer state handed to the input queue, with its machine time.
struct Eingang {
    uint64_t t;
    Zeiger z;
};

// One poll of the mouse driver: what it took from the queue, in order.
struct Abfrage {
    uint64_t t;           // the poll's machine time
    Zeiger vorher;        // as the game read the mouse before
    bool eilt = false;    // the intro being skipped: answered by itself, the queue untouched
    // Of the moves with the buttons unchanged the first that went elsewhere
    // than vorher, and the last; the beginning and the end of a stretch
    // the game did not poll; a change of the buttons; or the place of a
    // change of the buttons that came with a move (after the queue
    // overflowed), which the next poll takes.
    std::optional<Eingang> weg, lauf, verpasst_anfang, verpasst, knopf, dahin;
    std::optional<uint64_t> wartend;  // the time of the oldest state left in the queue
};

struct Beobachter {
    void (*abfrage)(const Abfrage& a);
    // A key that is not a click: Esc that skips the intro; M, + and -,
    // F11, F12, which act on the port. t: where the game was when it came
    // (host/augenblick.h).
    void (*taste)(uint64_t t, Taste taste);
};
