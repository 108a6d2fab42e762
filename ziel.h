#pragma once
// What the program's two targets do differently, so that one main serves
// both: the desktop program with its window (ziel_fenster.cpp) and the web
// page (ziel_web.cpp).
#include <memory>

#include "host/traeger.h"
#include "netz/ablage.h"
#include "netz/leitung.h"
#include "host/optionen.h"

// Before the machine starts: fills in what the target knows of the player
// (the desktop's settings file), or refuses what it cannot do, with one
// line and ProgrammEnde{2}.
void ziel_vorbereiten(Optionen& o);
// The target's host in real time.
std::unique_ptr<Traeger> ziel_traeger(const Optionen& o);
// The target's line to an MQTT broker; nullptr, with the reason, when the
// address is none it can reach.
std::unique_ptr<Leitung> ziel_leitung(const std::string& url, std::string& fehler);
// Where the target keeps a room's seat for a restart: files, or the browser's storage.
Ablage ziel_ablage();
// The program's end with its exit code: main's return value.
int ziel_ende(int code);
