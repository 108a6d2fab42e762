#pragma once
// The game's state as seen from outside: the screen it shows, and its
// fields for a script's `state` line.
#include <cstdint>
#include <iterator>
#include <string>

// The screens, each named in scripts by its word in schirm_woerter. The
// game sets the menu, a question and the turn loop once their picture is
// shown and a press there counts.
enum class Schirm : uint8_t {
    text,      // the text screen
    intro,     // the intro, from the first picture to the last click
    menu,      // the main menu, a click on a box counts now
    dialog,    // a question, a click on an answer counts now
    game,      // the board shown, a human's pick counts now
    busy,      // everything between
    computer,  // the computer's move under way
    end,       // the end of a game, waiting for a click
    farewell,  // the starfield, waiting for a click
};
inline constexpr const char* schirm_woerter[] = {"text", "intro",    "menu", "dialog",  "game",
                                                 "busy", "computer", "end",  "farewell"};
static_assert(std::size(schirm_woerter) == size_t(Schirm::farewell) + 1);

void schirm(Schirm s);
Schirm schirm_gesetzt();

// The game's fields of a `state` line, as JSON members without braces.
std::string spiel_zustand();
// Of them the board and the scores, which a recording checks after each pick.
std::string spiel_pruefstand();
