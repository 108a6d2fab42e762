#pragma once
// Recordings: what the input owner delivered to the game, written down as
// a script that replays it exactly (--record), and the header that names
// the run's seed, edition and sound, which --replay reads back. A replay's
// script hands the same pointer states to the same queue, stamped with the
// same machine times and before the same polls, so the queue delivers them
// as it did:
// - each state the polls took from the queue, at its own time, but of
//   moves with the buttons unchanged that one poll took only the last
//   (with the first that went elsewhere, when the last came back to where
//   the pointer was), and of a stretch the game did not poll only its end
//   (with its beginning, when it ended as the pointer was before): what
//   the game never read is left out;
// - Esc that skips the intro, and the port's keys that act on the port
//   alone, where the game was when they came (host/augenblick.h);
// - a check of the board, the scores, the screen and the time at each poll
//   where they changed and the game rests (after each pick), on the whole
//   millisecond before the poll, inside its own wait of 1 ms; and at the
//   end.
// Lines are held until the states before them have been taken, then
// written in the order of their times and flushed: a run that is killed
// leaves a script that replays up to there. A plain file is written under
// a temporary name beside it (.NAME.XXXXXX), which takes its place when the
// run ends; a killed run leaves both.
#include "host/abfrage.h"
#include "host/optionen.h"

// --record: opens o.record and writes the header. Throws ProgrammEnde{4}
// after saying why when the file cannot be made (and the end's code when
// the run is ended while a named pipe waits for its reader).
void aufnahme_starten(const Optionen& o);
// What the recording observes of the input owner (host/eingabe.h).
extern const Beobachter aufnahme_beobachter;
// The last lines: a check of the state at the end; after an end from
// outside (quit, a signal, the window closed) a quit there. When the game
// ended by itself the replay's game ends there too, and the replay makes
// that check then. The recording then takes the place of the file (the
// old file stays when it could not be written). False, after saying why,
// when it could not be written.
bool aufnahme_beenden(bool spiel_zu_ende);

// --replay: the header of o.replay into o (seed, language, sound). One line
// of warning for another program version. Throws ProgrammEnde{2} after
// saying why when the file is no recording.
void aufnahme_kopf_lesen(Optionen& o);
