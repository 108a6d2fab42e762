#pragma once
// Recordings: what the input owner delivered to the game, written down as
// a script that replays it exactly (--record), and the header that names
// the run's seed, edition and sound, which --replay reads back. The lines
// carry the machine times at which a script's input, handed to the same
// queue, is read by the same polls as the original was:
// - what a poll delivered: on the whole millisecond at or before the poll,
//   which lies inside the poll's own wait of 1 ms; what it delivered from
//   a stretch the game did not poll (host/eingabe.h) just after the poll
//   before, so that the replay's queue finds it in that stretch too;
// - the intro skipped (Esc) and the port's keys that act on the port
//   alone at maschine_augenblick() (host/maschine.h): where the game was
//   when it was decided;
// - a check of the board, the scores and the screen at each poll where
//   they changed and the game rests (after each pick), and at the end.
// Lines are held until the next poll, then written in the order of their
// times and flushed: a run that is killed leaves a script that replays up
// to there.
#include <cstdint>

#include "host/optionen.h"
#include "host/tasten.h"
#include "pc/wirt.h"

// One poll of the mouse driver, as the input owner answered it.
struct Abfrage {
    enum Art : uint8_t {
        gewoehnlich,
        verpasst,  // delivered what happened while the game read no mouse
        eilt,      // the intro being skipped: answered by itself, the queue untouched
    };
    uint64_t t;            // the poll's machine time
    int64_t vorige;        // the poll before, -1 none (those of the skipped intro do not count)
    Zeiger vorher, nachher;  // as the game read the mouse before, and now
    Art art;
};

// --record: opens o.record and writes the header. Throws ProgrammEnde{4}
// after saying why when the file cannot be made.
void aufnahme_starten(const Optionen& o);
void aufnahme_abfrage(const Abfrage& a);
// Esc that skips the intro; M, + and -, F11, F12, which act on the port.
void aufnahme_taste(Taste t);
// The last lines: a check of the state at the end; after an end from
// outside (quit, a signal, the window closed) a quit there. When the game
// ended by itself the replay's game ends there too, and the replay makes
// that check then. False, after saying why, when the file could not be
// written.
bool aufnahme_beenden(bool spiel_zu_ende);

// --replay: the header of o.replay into o (seed, language, sound). One line
// of warning for another program version. Throws ProgrammEnde{2} after
// saying why when the file is no recording.
void aufnahme_kopf_lesen(Optionen& o);
