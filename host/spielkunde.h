#pragma once
// What the port knows of the game it carries: what its keys stand for on
// the screen shown now, where the game draws its own pointer, which files
// make up the data set, the screens' names and the game's fields for a
// script and a recording, the pictures of its rules. The part that knows
// the game fills it and main hands it over at start: every host and the
// automation ask it, none of them knows the game.
#include <cstdint>
#include <span>
#include <string>

#include "host/tasten.h"

// A picture of the game's rules, as its data set holds it: 320 x 200
// palette indices row by row, and its palette as the DAC's levels 0..63.
struct Regelbild {
    uint8_t punkte[320 * 200];
    uint8_t farben[768];
};

// What one of the port's keys stands for, now.
struct Tastenklick {
    enum Art : uint8_t {
        keiner,         // nothing: the key is dropped
        hier,           // a click where the pointer is
        dort,           // a click at (x, y), the pointer back where it was after it
        vorspann_ende,  // the rest of the intro at once, each wait for a click answered
        spaeter,        // not yet: asked again as the game reads the mouse
    } art = keiner;
    int16_t x = 0, y = 0;
};

struct Spielkunde {
    Tastenklick (*taste)(Taste t);
    bool (*im_vorspann)();
    bool (*eigener_zeiger)();       // the game draws its own pointer on the screen shown now
    const char* kennzeichen;        // the file that marks a folder of the data set
    std::span<const char* const> dateien;  // every file of the data set
    // The screen shown now, as it takes input now: an index into schirm_woerter,
    // the screens' names in scripts.
    int (*schirm)();
    std::span<const char* const> schirm_woerter;
    std::string (*zustand)();       // the game's fields of a `state` line, JSON members
    // The fields a recording checks after each pick (the board and the
    // scores), JSON members; and whether the game rests, nothing being
    // carried out between two screens that take input.
    std::string (*pruefstand)();
    bool (*ruht)();
    // A finger's tap at (x, y) on the screen shown now: moved onto the box
    // it means (a menu row, just beside a question's button), where the
    // screen waits for that box's click; false when it means none and
    // acts where it lands.
    bool (*getippt)(int16_t& x, int16_t& y);
    // The rules pictures of the data set the game reads, 0 the first:
    // false past the last one, or when the data set lacks it.
    bool (*regelbild)(int nummer, Regelbild& bild);
};

// Until main hands the game's over: a game of no screens and no files.
void spielkunde_setzen(const Spielkunde& k);
const Spielkunde& spielkunde();
