#pragma once
// Every word the data set's pictures show, one table per edition: the
// German one the game always had, and the English one, laid out for the
// same places. Words in UTF-8; the pictures turn them into the font's
// code page.
#include <vector>

#include "tools/ergebnisse.h"

struct Ausgangstext {
    const char* titel;
    const char* zeile1;  // nullptr: the game writes its own line there
    const char* zeile2;
};

struct Texte {
    const char* ordner;  // where the set goes beside the German one: "" or "en"

    const char* untertitel;  // under the title, in the title and the menu
    const char* regeln_titel;
    // The rules, line by line ("" a blank line). Lines 6 and 7 end before
    // the two tiles drawn beside them.
    std::vector<const char*> regeln;

    // The menu: the two panels' headings, then the labels beside the click
    // boxes, top to bottom; "gegner" and "zuerst" and "musik" follow the
    // windows the game puts its plates into.
    const char *spiel, *einstellungen;
    const char *gleiches_feld, *neues_feld, *feld_mit_luecken, *starten, *gegner;
    const char *gegen_computer, *zwei_spieler, *zuerst, *musik, *ende;

    // The sprite sheet: the name plates of player 1, player 2, the
    // computer; the menu's plates (row, column, strong, weak, music on, off).
    const char* namen[3];
    const char* etiketten[6];

    // The board frame: over the empty portrait place, the abort button.
    const char *am_zug, *abbruch;

    // The two questions, two lines each, and the buttons.
    const char *abbrechen[2], *beenden[2], *nein, *ja;

    // The result pictures, and the word under the winner's plate.
    Ausgangstext ausgaenge[ergebnis_anzahl];
    const char* gewinnt;

    // The farewell in large letters, two lines ("" none) and a small one.
    const char *abschied[2], *danke;

    // The intro: the band's words, the phrase under the fox in its two
    // pieces (the first stands in the logo, the second rises onto it).
    const char *zusammen, *vorne, *hinten;

    // What the game itself writes onto its screens in this edition, for
    // the previews.
    const char *klick, *keiner_gewinnt;
};

extern const Texte texte_de, texte_en;
// Both editions, the German one first.
extern const Texte* const ausgaben[2];
