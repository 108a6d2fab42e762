#pragma once
// The real-time driver: the backend of every host in real time, written
// once. Machine time follows the real clock (host/echtzeit.h); before each
// sleep what the program drew is shown, once a refresh tick; the host's
// events are stamped with the machine time they are handled at and go to
// the one input owner; the port's keys follow one policy; a replay's game
// takes nothing from the player's mouse (Esc ends it); the rest of a
// skipped intro passes at once; the comforts go to the host.
#include <cstdint>
#include <memory>
#include <optional>

#include "host/backend.h"
#include "host/tasten.h"
#include "host/traeger.h"

std::unique_ptr<Backend> antrieb(std::unique_ptr<Traeger> traeger, const Optionen& o);

// The host's events, as they come: the pointer in screen pixels, its
// buttons, a key (t: one of the port's; none: any other key, which the
// text screen's wait counts too), the window closed.
void antrieb_bewegen(int16_t x, int16_t y);
void antrieb_druecken(uint16_t knoepfe);
void antrieb_loslassen(uint16_t knoepfe);
// A finger's tap: a press of the left button where it lands, or on the
// box it means (host/spielkunde.h).
void antrieb_tippen(int16_t x, int16_t y);
void antrieb_taste(std::optional<Taste> t, bool wiederholt);
void antrieb_schliessen();
// F1: the help over the game (host/hilfe.h), page by page, while the
// game's clock stands still; F1 again, Esc, or the last page's next closes it.
void antrieb_hilfe();
// The host shows a help of its own (a page's panel over the game): while
// an holds, the game's clock stands still.
void antrieb_anhalten(bool an);
