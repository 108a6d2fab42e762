#include "opponent/stark.h"

#include "game/woerter.h"
#include "graphics/seiten.h"
#include "media/font.h"
#include "media/maus.h"

int16_t cfminus[12][12];
int16_t ffx, ffy;

// cfplus: gain of a plus tile, its points plus 2, so that code 12 still
// counts; cfminus: loss of a minus tile.
static void tabellen() {
    for (int x = 0; x < 12; x++) {
        for (int y = 0; y < 12; y++) {
            const int16_t code = feld1[x][y];
            cfplus[x][y] = code > 11 ? int16_t(2 * (code - 11)) : 0;
            cfminus[x][y] = code > 0 && code < 12 ? int16_t(2 * code) : 0;
        }
    }
}

static int16_t gewinn(int k) {
    const Wahl z = linie_zelle(k);
    return cfplus[z.x][z.y];
}

static int16_t verlust(int k) {
    const Wahl z = linie_zelle(k);
    return cfminus[z.x][z.y];
}

// Largest gain among the replies to k, 0 when there is no plus tile.
static int16_t groesste_antwort(int k) {
    int16_t g = 0;
    for (int j = 0; j < 12; j++) {
        const Wahl z = antwort_zelle(k, j);
        if (j != linie_lage() && cfplus[z.x][z.y] > g) g = cfplus[z.x][z.y];
    }
    return g;
}

// Smallest loss among the minus replies to k, 40 when there is none.
static int16_t kleinste_antwort(int k) {
    int16_t m = 40;
    for (int j = 0; j < 12; j++) {
        const Wahl z = antwort_zelle(k, j);
        if (j != linie_lage() && cfminus[z.x][z.y] > 0 && cfminus[z.x][z.y] < m)
            m = cfminus[z.x][z.y];
    }
    return m;
}

static bool hat_antwort(int k) {
    for (int j = 0; j < 12; j++) {
        const Wahl z = antwort_zelle(k, j);
        if (j != linie_lage() && feld1[z.x][z.y] != 0) return true;
    }
    return false;
}

// Rules 1a, 1b, 2 and 3 in turn; -1 when none yields a candidate.
static int kandidat() {
    for (int k = 0; k < 12; k++) hf[k] = groesste_antwort(k) > 0 ? 1 : 0;
    for (int k = 0; k < 12; k++)
        if (hf[k] == 0 && gewinn(k) > 0) return k;
    for (int k = 0; k < 12; k++)
        if (hf[k] == 0 && verlust(k) > 0 && verlust(k) <= kleinste_antwort(k)) return k;
    for (int k = 0; k < 12; k++)
        if (gewinn(k) > 0 && gewinn(k) >= groesste_antwort(k)) return k;

    int best = -1;
    int16_t bester = -1000;
    for (int k = 0; k < 12; k++) {
        if (gewinn(k) == 0) continue;
        hf[k] = int16_t(gewinn(k) - groesste_antwort(k));
        if (hf[k] > bester) {
            bester = hf[k];
            best = k;
        }
    }
    return best;
}

// Largest gain, else smallest loss, first on ties; -1 on an empty line.
static int gierig() {
    int best = -1;
    int16_t g = 0;
    for (int k = 0; k < 12; k++) {
        if (gewinn(k) > g) {
            g = gewinn(k);
            best = k;
        }
    }
    if (best >= 0) return best;
    int16_t v = 10000;
    for (int k = 0; k < 12; k++) {
        if (verlust(k) > 0 && verlust(k) < v) {
            v = verlust(k);
            best = k;
        }
    }
    return best;
}

Wahl wahl_ueberlegt() {
    tabellen();
    int k = kandidat();
    if (k >= 0 && !(punkte[2] < punkte[0] && hat_antwort(k))) k = -1;
    if (k < 0) k = gierig();
    if (k < 0) return Wahl{0, 0, uint8_t(ri == 0 ? 1 : 2)};
    return linie_zelle(k);
}

uint8_t bereich_fehler(Wahl w) {
    if (w.x < 0 || w.y < 0) return 3;
    if (w.x > 11 || w.y > 11) return 4;
    return 0;
}

// The screen is cleared for the message; the move goes on at column 0, row 0.
static void fehler_zeigen(uint8_t nummer) {
    vgacls(0, 0);
    fprint(0, woerter->fehler[nummer - 1], 10, 10, 255, -1);
    ffx = 0;
    ffy = 0;
    mausloop();
}

void atari_ueberlegt() {
    const Wahl w = wahl_ueberlegt();
    ffx = w.x;
    ffy = w.y;
    if (w.fehler) fehler_zeigen(w.fehler);
    if (const uint8_t f = bereich_fehler(Wahl{ffx, ffy})) fehler_zeigen(f);
    zug_spielen(Wahl{ffx, ffy});
}
