#pragma once
// What the window remembers from one run to the next: what the player
// chose in it (its size, place and fullscreen, the volume keys), in
// $XDG_CONFIG_HOME/zelmor/zelmor.ini (~/.config/zelmor/zelmor.ini when unset).
// The command line's choices hold for their run only. Headless runs neither
// read nor write it.
#include <optional>
#include <string>

#include "host/optionen.h"
#include "host/window/einstellungsdatei.h"

// "" when neither XDG_CONFIG_HOME nor a home folder is known.
std::string einstellungen_pfad();

// The edition the file names, read before the data folder is chosen; its
// warnings are given when the window reads it.
std::optional<Sprache> einstellungen_sprache();
// At start: the file into the options, where the command line left them open.
void einstellungen_laden(Optionen& o);
// The window as it opened, before any fullscreen, and the volume then.
void einstellungen_anfang(bool vollbild, int x, int y, int breite, int hoehe);
// The window as it is now; its size and place count only when not fullscreen.
void einstellungen_fenster(bool vollbild, int x, int y, int breite, int hoehe);
// At the end, after a run with a window: what the player changed since the
// window opened is laid over the file as it is then, and written when that
// changes it.
void einstellungen_sichern();
