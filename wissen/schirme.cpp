#include "wissen/schirme.h"

#include "media/maus.h"

Schirm schirm_jetzt() {
    // The end of a game waits for the buttons up before each of its waits
    // for a click, and rolls in the result between them: a press then
    // would be taken for one still held, or not at all.
    Schirm s = schirm_gesetzt();
    if (s == Schirm::end && !klickwarten) return Schirm::busy;
    return s;
}
