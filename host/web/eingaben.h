#pragma once
// The page's input: the mouse over the canvas (held buttons followed
// beyond it), touch (a tap is a click where the finger is), and the port's
// keys, all to the real-time driver (host/antrieb.h) as they come, while
// the program yields to the browser.

void eingaben_anmelden();
void eingaben_abmelden();
