// Intro and menu: the Minuet in G major (Christian Petzold, from the 1725
// notebook for Anna Magdalena Bach), calm, in four passes: A and B each
// first with flute and soft strings, then with harpsichord and plucked
// chords. The last pass ends on the tonic, so the song starts over as the
// minuet's own repeat does.
#include "tools/lieder.h"

namespace {

enum : uint8_t { floete, cembalo, bass, streicher, zupf, celesta };

constexpr uint32_t viertel = 48;
constexpr uint32_t takt = 3 * viertel;
constexpr uint32_t teil = 16 * takt;  // one pass of A or B

const char* const melodie_a =
    "D5q G4e A4e B4e C5e | D5q G4q G4q | E5q C5e D5e E5e F#5e | G5q G4q G4q | "
    "C5q D5e C5e B4e A4e | B4q C5e B4e A4e G4e | F#4q G4e A4e B4e G4e | A4h. | "
    "D5q G4e A4e B4e C5e | D5q G4q G4q | E5q C5e D5e E5e F#5e | G5q G4q G4q | "
    "C5q D5e C5e B4e A4e | B4q C5e B4e A4e G4e | A4q B4e A4e G4e F#4e | G4h. |";

const char* const melodie_b =
    "B5q G5e A5e B5e G5e | A5q D5e E5e F#5e D5e | G5q E5e F#5e G5e D5e | C#5q B4e C#5e A4q | "
    "A4e B4e C#5e D5e E5e F#5e | G5q F#5q E5q | F#5q A4q C#5q | D5h. | "
    "D5q G4e F#4e G4q | E5q G4e F#4e G4q | D5q C5q B4q | A4e G4e F#4e G4e A4q | "
    "D4e E4e F#4e G4e A4e B4e | C5q B4q A4q | B4e D5e G4q F#4q | G4h. |";

const char* const bass_a =
    "G2h A2q | B2h. | C3h. | B2h. | A2h. | G2h. | D3h. | F#2h D2q | "
    "G2h A2q | B2h. | C3h. | B2q C3e B2e A2e G2e | A2h F#2q | G2h B2q | C3q D3q D2q | G2h. |";

const char* const bass_b =
    "G2h. | F#2h. | E2h. | A2h. | A2h C#3q | D3h. | D3q A2h | D3h C3q | "
    "B2h. | C3h. | B2q A2q G2q | F#2h. | D3h. | A2h. | D3h D2q | G2h. |";

// The harmony as two inner voices, tied where a chord stays.
const char* const akkorde_a =
    "B3+D4h.~ | B3+D4h. | C4+E4h. | B3+D4h. | C4+E4h A3+E4q | G3+D4h. | A3+D4h. | A3+C4h. | "
    "B3+D4h.~ | B3+D4h. | C4+E4h. | B3+D4h. | A3+C4h A3+D4q | G3+D4h. | A3+C4q A3+D4h | "
    "B3+D4h. |";

const char* const akkorde_b =
    "D4+G4h. | D4+A4h. | E4+G4h. | C#4+E4h.~ | C#4+E4h. | D4+A4h. | D4+F#4q E4+G4h | "
    "D4+F#4h C4+F#4q | B3+D4h. | C4+E4h. | D4+G4q C4+E4q B3+D4q | A3+D4h. | F#3+A3h. | "
    "A3+E4h. | B3+D4h A3+C4q | B3+D4h. |";

}  // namespace

Lied lied_menuett() {
    Lied lied{.titel = "Menuett in G",
              .komponist = "Christian Petzold, arr. ZELMOR-Team",
              .bemerkung = "Vorspiel und Hauptmenue",
              .ticks_viertel = viertel,
              .ticks_sekunde = 80,  // 100 quarters a minute
              .klaenge = {klang_floete(), klang_cembalo(), klang_zupfbass(), klang_streicher(),
                          klang_zupf(), klang_celesta(), klang_basstrommel(), klang_hihat()}};
    for (uint8_t k : {floete, cembalo, bass, streicher, zupf, celesta}) lied.programm[k] = k;
    lied.programm[kanal_basstrommel] = 6;
    lied.programm[kanal_hihat] = 7;

    // A: flute over strings; A again: harpsichord doubled by the celesta an
    // octave up, plucked chords on two and three; B: flute over strings; B again: flute and
    // harpsichord together over plucked chords.
    const uint32_t a1 = 0, a2 = teil, b1 = 2 * teil, b2 = 3 * teil;
    stimme(lied, floete, a1, takt, melodie_a, 92);
    stimme(lied, streicher, a1, takt, akkorde_a, 97);

    stimme(lied, cembalo, a2, takt, melodie_a, 85);
    stimme(lied, celesta, a2, takt, melodie_a, 60);
    anschlagen(lied, zupf, a2, takt, akkorde_a, viertel, ".xx", 45);

    stimme(lied, floete, b1, takt, melodie_b, 92);
    stimme(lied, streicher, b1, takt, akkorde_b, 97);

    stimme(lied, floete, b2, takt, melodie_b, 92);
    stimme(lied, cembalo, b2, takt, melodie_b, 85);
    anschlagen(lied, zupf, b2, takt, akkorde_b, viertel, ".xx", 45);

    for (uint32_t start : {a1, a2}) stimme(lied, bass, start, takt, bass_a, 95);
    for (uint32_t start : {b1, b2}) stimme(lied, bass, start, takt, bass_b, 95);

    // A soft pulse from the second pass on: bass drum on one, hi-hat on
    // two and three, a little livelier in the last pass.
    trommel(lied, kanal_basstrommel, 36, a2, "o...........", 48);
    trommel(lied, kanal_hihat, 60, a2, "....o...o...", 32);
    trommel(lied, kanal_hihat, 60, b2, "....o.o.o.o.", 16);

    lied.laenge = 4 * teil;
    return lied;
}
