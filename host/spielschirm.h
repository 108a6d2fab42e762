#pragma once
// The screen the game shows, by name (text intro menu dialog game busy
// computer end farewell): the game's own state, which main hands over at
// start. The port's keys and the system pointer depend on it.
using Schirmquelle = const char* (*)();

void spielschirm_setzen(Schirmquelle q);
const char* spielschirm();  // "text" while none is set
