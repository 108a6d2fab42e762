#pragma once
// The page's side of the web host, in JavaScript (seite.js): what C++
// cannot reach through emscripten's HTML5 API.
#include <cstdint>

extern "C" {
// Real milliseconds of the page (performance.now()).
double seite_jetzt();
// Yields to the browser until real time bis (ms), or with 0 only for the
// browser's waiting tasks; a hidden page waits until it is shown again.
// The program's stack is kept meanwhile (ASYNCIFY).
void seite_warten(double bis);

// The canvas: false when the page has none.
int leinwand_da();
void leinwand_groesse(int b, int h);
// h rows of b RGBA pixels, from row y on.
void leinwand_malen(const uint32_t* rgba, int b, int y, int h);
// The canvas's place in the page's client coordinates: x, y, width, height.
void leinwand_lage(double* lage);
void leinwand_zeiger(int zeigen);

void seite_titel(const char* titel);
// The volume 0..100 and muted or not, -1 when no music can play: shown,
// and kept for the next visit.
void seite_lautstaerke(int prozent, int stumm);
// The screen shown, by its word in scripts (the page hides its controls in
// a game and holds the screen awake while the game is shown).
void seite_schirm(const char* wort);
// The room of a game over the network: the page shows a link to share.
void seite_raum(const char* code);
void seite_vollbild_wechseln();
void seite_herunterladen(const char* pfad, const char* name);
// The first text screen (art 1) or graphics picture (2) is on the canvas;
// gewartet: ms the program had yielded until then.
void seite_gemessen(int art, double gewartet);

// Web Audio: false when the browser has none.
int ton_anlegen();
// The frame (fm_rate) up to which the music should be rendered now, given
// the frames rendered so far; whether they are heard (the output runs).
double ton_ziel(double geschickt);
int ton_hoerbar();
// n interleaved stereo frames for the output.
void ton_senden(const int16_t* proben, int n);
void ton_beenden();
}
