#pragma once

// A game from the main menu's start option to its end: the game start,
// the turns, the abort dialog or the end of game. Returns to the menu.
void spiel();
