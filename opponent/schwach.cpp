/*
 * Picks a tile on the marker's line by weighing it against the replies it allows. wahl_ok has
 * zaehlen rebuild the point and tile counts, then bewerten rate each index from them, and only
 * then compares the ratings. atari_ok plays the chosen cell, or shows a message and waits for a
 * click.
 */
#include "opponent/schwach.h"

#include <cstring>

#include "game/woerter.h"
#include "media/font.h"
#include "media/maus.h"

uint8_t leer[12];
int16_t hoppla;
int16_t hw[12];
int16_t wp, wwp;
int16_t zei2, zei3;

// hf entry of a reply whose difference is not taken.
static constexpr int16_t keine = 99;

static void zaehlen() {
    for (int x = 0; x < 12; x++)
        for (int y = 0; y < 12; y++) cfplus[x][y] = punkte_von(feld1[x][y]);
    std::memset(hw, 0, sizeof hw);
    std::memset(leer, 0, sizeof leer);
    hoppla = 0;
    for (int k = 0; k < 12; k++) {
        for (int j = 0; j < 12; j++) {
            const Wahl z = antwort_zelle(k, j);
            if (feld1[z.x][z.y]) leer[k]++;
        }
        if (leer[k] > 1) hoppla++;
    }
}

// hw[k]: the points of k less those of the best reply that scores anything.
static void bewerten(int k) {
    for (int j = 0; j < 12; j++) hf[j] = keine;
    const Wahl c = linie_zelle(k);
    wp = cfplus[c.x][c.y];
    for (int j = 0; j < 12; j++) {
        const Wahl z = antwort_zelle(k, j);
        if (j == linie_lage() || feld1[z.x][z.y] == 0) continue;
        wwp = cfplus[z.x][z.y];
        if (wwp != 0) hf[j] = int16_t(wp - wwp);
    }
    // The smallest difference belongs to the reply with the most points: a tile worth 3 against
    // replies worth 5 and -2 gives -2 and 5, so hw[k] is -2.
    int16_t m = keine;
    for (int j = 0; j < 12; j++)
        if (hf[j] < m) m = hf[j];
    // With no scoring reply hw[k] keeps the 0 from zaehlen, whatever the tile itself is worth.
    if (m != keine) hw[k] = m;
}

static void waehlen(int k) {
    zei3 = int16_t(k);
    zei2 = hw[k];
}

Wahl wahl_ok() {
    zaehlen();
    for (int k = 0; k < 12; k++) bewerten(k);

    zei2 = -1000;
    zei3 = -1;
    const bool hinten = punkte[2] < punkte[0] && hoppla > 1;
    for (int k = 0; k < 12; k++) {
        const Wahl c = linie_zelle(k);
        const bool stein = feld1[c.x][c.y] != 0;
        if (hinten) {
            // leer counts the tile itself, so more than 1 means that a reply remains after it is
            // taken.
            if (hw[k] > zei2 && stein && leer[k] > 1) waehlen(k);
            continue;
        }
        const int16_t iii = plus16(punkte[2], cfplus[c.x][c.y]);
        // A tile that takes the lead and leaves no reply ends the search: with 10 points against
        // 12, a tile worth 4 will do.
        if (iii > punkte[0] && hw[k] > zei2 && stein && leer[k] == 1) {
            waehlen(k);
            break;
        }
        // The strict comparison keeps the lowest index on ties.
        if (hw[k] > zei2 && stein) waehlen(k);
    }

    // Needed when the trailing side's filter turned down each tile: hoppla also counts reply lines
    // that have no tile on the marker's line.
    for (int k = 0; k < 12 && zei3 < 0; k++) {
        const Wahl c = linie_zelle(k);
        if (feld1[c.x][c.y]) zei3 = int16_t(k);
    }
    if (zei3 < 0) return Wahl{0, 0, 1};
    return linie_zelle(zei3);
}

void atari_ok() {
    const Wahl w = wahl_ok();
    if (w.fehler) {
        fprint(0, woerter->fehler[0], -1, 190, 255, -1);
        mausloop();
        return;
    }
    zug_spielen(w);
}
