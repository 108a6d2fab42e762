#pragma once
// What the port knows of the game for two sides that play it on two
// machines, in the form the network part asks for it: where the game
// stands, where the clicks that play it land, and what a press would do.
// The part that knows the game fills it, and main hands it over.
#include <cstdint>
#include <string>

// The boxes that play a game of two, and what else a press may hit.
enum class Partieknopf : uint8_t {
    keiner,                   // nothing the game counts
    brett,                    // a cell of the board
    gleich, voll, luecken,    // the menu's board kinds
    computer, zweiter,        // its opponents
    richtung, los,            // the first line; the start
    abbruch, ja, nein,        // the panel's abort area; a question's answers
    sonst,                    // any other box (the music, the strength, quit)
};

struct Partielage {
    enum Ort : uint8_t {
        anderswo,  // nothing that takes a click now, or the game is over
        vorspann,  // the intro
        menu,      // the main menu takes a click
        zug,       // the turn loop waits for a pick
        frage,     // a question waits for its answer
        ende,      // the end of a game waits for a click
    };
    Ort ort = anderswo;
    bool ruht = false;       // nothing under way between two screens that take input
    uint8_t dran = 0;        // in a game: 0 player 1, 1 player 2
    uint8_t menu0 = 0;       // the board kind: 0 the same again, 1 a full one, 2 with gaps
    uint8_t gegner = 0;      // 0 the computer, 1 a second player
    uint8_t ri = 0;          // the first line: 0 a column, 1 a row
    uint8_t gespielt = 0;    // a board has been dealt, which can be played again
    uint8_t spalte = 0, zeile = 0;  // the marker
};

struct Partiepunkt {
    int16_t x, y;
};

struct Partiekunde {
    Partielage (*lage)();
    // What both sides keep equal: the board, the marker, the scores and
    // the side to move, as JSON members.
    std::string (*pruefung)();
    // Where a click on the box lands; and on a cell.
    Partiepunkt (*knopf)(Partieknopf k);
    Partiepunkt (*zelle)(uint8_t spalte, uint8_t zeile);
    // Whether the cell is a pick the side to move may make now.
    bool (*zug_erlaubt)(uint8_t spalte, uint8_t zeile);
    // What a press at (x, y) hits on the screen shown now.
    Partieknopf (*getroffen)(int16_t x, int16_t y);
};
