#pragma once
// A game of two on two machines: the network part steers the input owner
// as a hand at the mouse would, and the game never sees the network. The
// room's creator is player 1 and chooses what shapes a game in the menu;
// the joiner is player 2, its menu set to those choices before each deal.
// A side's pick travels as its cell the moment its game takes it, and is
// clicked on the other side, so that both show it at once; on the other
// player's turn the local player's presses do not reach the game. Where
// each pick is made and at each game's end both sides compare what they
// keep equal; a difference stops both games with one sentence. A side that
// comes back replays the room's events to where it was; the other side is
// told.
#include <cstdint>
#include <memory>
#include <string>

#include "host/optionen.h"
#include "netz/ablage.h"
#include "netz/leitung.h"
#include "netz/partie/partiekunde.h"

// The line to the broker the target has: libmosquitto, or the page's WebSocket.
using Leitungsbau = std::unique_ptr<Leitung> (*)(const std::string& url, std::string& fehler);

// After the machine has started, before the game: joins the room o.raum
// names ("new" makes one, its code said on standard output as
// "zelmor: room CODE" and in the title), waits until the other side is
// there and the seed is made (the host's picture shows it, machine time
// stands still), sets it as o.seed and the game's, and steers from then
// on; the seat it takes is kept in `ablage`, for a restart to take again.
// ProgrammEnde{2} after saying why when there is no such room, it is
// full, or the broker cannot be reached.
void partie_starten(Optionen& o, const Partiekunde& kunde, Leitungsbau leitungsbau, Ablage ablage);
// The run's end: the other side is told that this one has left. The exit
// code the run should end with instead of a normal end's 0: 5 when the
// two games went out of step, else -1.
int partie_beenden();
