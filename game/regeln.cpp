#include "game/regeln.h"

#include <cstring>

#include "game/spielbild.h"
#include "pc/dos.h"

uint8_t feld1[12][12];
uint8_t feld2[12][12];
uint8_t spalte, zeile, ri;
uint8_t aspalte, azeile, ari, adran;
uint8_t dran;
int16_t punkte[3];
uint8_t atari;
uint8_t schwach = 1;
int16_t punkt;
int16_t menu[6] = {2, 0, 0, 0, 0, 0};
int16_t zufall;
uint8_t gespielt;
uint8_t zbild;
int16_t hx, hy, bx;
int16_t fx, fy;
uint8_t w1;
int16_t fw1, fw2;

void regeln_anfang() {
    std::memset(feld1, 0, sizeof feld1);
    std::memset(feld2, 0, sizeof feld2);
    spalte = zeile = ri = 0;
    aspalte = azeile = ari = adran = 0;
    dran = 0;
    punkte[0] = punkte[1] = punkte[2] = 0;
    atari = 0;
    schwach = 1;
    punkt = 0;
    const int16_t start[6] = {2, 0, 0, 0, 0, 0};
    std::memcpy(menu, start, sizeof menu);
    zufall = 0;
    gespielt = 0;
    zbild = 0;
    hx = hy = bx = 0;
    fx = fy = 0;
    w1 = 0;
    fw1 = fw2 = 0;
}

int16_t zufallszahl(int16_t n) {
    return int16_t(int32_t(dos_rand()) * n / 32768);
}

int16_t steinwert(uint8_t code) {
    const int16_t p = punkte_von(code);
    if (code < 12)
        fw1 = int16_t(-p);
    else
        fw2 = p;
    return p;
}

void spiel_vorbereiten() {
    std::memset(feld1, 0, sizeof feld1);
    punkte[0] = punkte[1] = punkte[2] = 0;
    anim = 0;
    animz = 0;
}

void gleiches_feld() {
    std::memcpy(feld1, feld2, sizeof feld1);
    spalte = aspalte;
    zeile = azeile;
    ri = ari;
    dran = adran;
}

// A cell drawn at random, column first, until it is empty (leer) or holds a tile.
static void zelle_ziehen(bool leer) {
    do {
        hx = zufallszahl(12);
        hy = zufallszahl(12);
    } while ((feld1[hx][hy] == 0) != leer);
}

void neues_feld() {
    atari = menu[1] == 1 ? 0 : 1;
    zufall = menu[0] == 2 ? int16_t(44 + zufallszahl(12)) : 0;
    dran = 0;
    spalte = uint8_t(zufallszahl(12));
    zeile = uint8_t(zufallszahl(12));
    aspalte = spalte;
    azeile = zeile;
    adran = dran;
    ari = ri;
    for (bx = 1; bx <= 23; bx++) {
        for (int kopie = 0; kopie < 6; kopie++) {
            zelle_ziehen(true);
            feld1[hx][hy] = uint8_t(bx);
        }
    }
    for (int luecke = 0; luecke < zufall; luecke++) {
        zelle_ziehen(false);
        feld1[hx][hy] = 0;
    }
    std::memcpy(feld2, feld1, sizeof feld2);
    gespielt = 1;
}

void feld_geben() {
    spiel_vorbereiten();
    if (menu[0] == 0 && gespielt == 1)
        gleiches_feld();
    else
        neues_feld();
}

void abwesend_setzen() {
    punkte[atari ? 1 : 2] = -10000;
}

bool zug_erlaubt(int16_t x, int16_t y) {
    if (x < 0 || x > 11 || y < 0 || y > 11 || feld1[x][y] == 0)
        return false;
    return (ri == 0 && x == spalte) || (ri == 1 && y == zeile);
}

void stein_entfernen(int16_t x, int16_t y) {
    feld1[x][y] = 0;
    if (ri == 0) {
        ri = 1;
        zeile = uint8_t(y);
    } else if (ri == 1) {
        ri = 0;
        spalte = uint8_t(x);
    }
}

void punkt_buchen() {
    punkte[dran] = plus16(punkte[dran], punkt);
}

void stein_nehmen(int16_t x, int16_t y) {
    stein_entfernen(x, y);
    punkt_buchen();
}

void spielerwechsel() {
    const uint8_t zweiter = atari ? 2 : 1;
    dran = dran == 0 ? zweiter : 0;
}

bool linie_leer() {
    zbild = 0;
    for (int k = 0; k < 12; k++) {
        const uint8_t code = ri == 1 ? feld1[k][zeile] : feld1[spalte][k];
        if (code)
            return false;
    }
    return true;
}

void sieger() {
    dran = 255;
    if (punkte[0] > punkte[1] && punkte[0] > punkte[2]) dran = 0;
    if (punkte[1] > punkte[0] && punkte[1] > punkte[2]) dran = 1;
    if (punkte[2] > punkte[0] && punkte[2] > punkte[1]) dran = 2;

    zbild = 0;
    if (dran == 2) zbild = 1;
    if (dran == 0) zbild = atari ? 2 : 3;
    if (dran == 1 && atari == 0) zbild = 4;
}
