#pragma once
// Positions reached by random legal play on freshly dealt boards, and the
// pick without the screen, for the opponent's tests, benchmarks and matches.
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "game/regeln.h"
#include "pc/dos.h"

struct Stellung {
    uint8_t feld[12][12];
    uint8_t spalte, zeile, ri;
    int16_t punkte[3];
};

inline Stellung stellung_merken() {
    Stellung s;
    std::memcpy(s.feld, feld1, sizeof s.feld);
    s.spalte = spalte;
    s.zeile = zeile;
    s.ri = ri;
    std::memcpy(s.punkte, punkte, sizeof s.punkte);
    return s;
}

inline void stellung_setzen(const Stellung& s) {
    std::memcpy(feld1, s.feld, sizeof feld1);
    spalte = s.spalte;
    zeile = s.zeile;
    ri = s.ri;
    std::memcpy(punkte, s.punkte, sizeof punkte);
}

inline bool gleich(const Stellung& a, const Stellung& b) {
    return std::memcmp(a.feld, b.feld, sizeof a.feld) == 0 && a.spalte == b.spalte &&
           a.zeile == b.zeile && a.ri == b.ri &&
           std::memcmp(a.punkte, b.punkte, sizeof a.punkte) == 0;
}

// A game against the computer on a new board; gaps or not, start direction.
inline void partie_geben(uint32_t saat, bool luecken, uint8_t richtung) {
    dos_srand(saat);
    menu[0] = luecken ? 2 : 1;
    menu[1] = 0;
    ri = richtung;
    feld_geben();
    abwesend_setzen();
}

// The pick as the computer makes it, without the screen.
inline void ziehen(int16_t x, int16_t y) {
    punkt = steinwert(feld1[x][y]);
    stein_nehmen(x, y);
}

// A random legal pick for dran; false when the marker's line is empty.
inline bool zufallszug(std::mt19937& g) {
    int16_t xs[12], ys[12];
    int n = 0;
    for (int16_t k = 0; k < 12; k++) {
        const int16_t x = ri == 0 ? int16_t(spalte) : k;
        const int16_t y = ri == 0 ? k : int16_t(zeile);
        if (zug_erlaubt(x, y)) {
            xs[n] = x;
            ys[n] = y;
            n++;
        }
    }
    if (n == 0) return false;
    const int w = std::uniform_int_distribution<int>(0, n - 1)(g);
    ziehen(xs[w], ys[w]);
    return true;
}

// Positions with a tile in the marker's line, after 0..60 random picks;
// half of the boards have gaps, and both start directions occur.
inline std::vector<Stellung> zufallsstellungen(uint32_t saat, int anzahl) {
    std::mt19937 g(saat);
    std::vector<Stellung> liste;
    while (int(liste.size()) < anzahl) {
        partie_geben(g(), g() % 2, uint8_t(g() % 2));
        const int zuege = int(g() % 61);
        for (int z = 0; z < zuege; z++) {
            if (!zufallszug(g)) break;
            spielerwechsel();
        }
        if (!linie_leer()) liste.push_back(stellung_merken());
    }
    return liste;
}
