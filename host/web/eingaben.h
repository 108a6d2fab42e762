#pragma once
// The page's input: the mouse over the canvas (held buttons followed
// beyond it), touch (a tap is a click where the finger is), and the port's
// keys, all into the one input queue (host/eingabe.h) at the machine time
// they are handled, while the program yields to the browser.

void eingaben_anmelden();
void eingaben_abmelden();
// Whether a key, or a fresh press of a button or a finger on the canvas,
// came since the last call (the text screen's wait for a key).
bool eingaben_taste_abholen();
