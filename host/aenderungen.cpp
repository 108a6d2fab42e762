#include "host/aenderungen.h"

#include <algorithm>
#include <cstring>

Aenderungen::Farbmenge Aenderungen::verwendet(const uint8_t* zeile, int b) {
    Farbmenge m{};
    for (int x = 0; x < b; ++x) m[zeile[x] >> 6] |= uint64_t(1) << (zeile[x] & 63);
    return m;
}

void Aenderungen::vergessen() { punkte.clear(); }

int Aenderungen::vergleichen(const Schirmbild& bild, std::vector<uint8_t>& zeilen) {
    zeilen.assign(size_t(std::max(bild.h, 0)), 0);
    if (bild.b <= 0 || bild.h <= 0) return 0;
    size_t groesse = size_t(bild.b) * size_t(bild.h);
    if (bild.b != b || bild.h != h || punkte.size() != groesse) {
        b = bild.b;
        h = bild.h;
        punkte.assign(bild.punkte, bild.punkte + groesse);
        benutzt.resize(size_t(h));
        for (int r = 0; r < h; ++r) benutzt[size_t(r)] = verwendet(&punkte[size_t(r * b)], b);
        std::copy(bild.farben, bild.farben + 256, farben.begin());
        std::fill(zeilen.begin(), zeilen.end(), 1);
        return h;
    }
    Farbmenge maske{};
    for (int i = 0; i < 256; ++i)
        if (bild.farben[i] != farben[size_t(i)]) maske[size_t(i >> 6)] |= uint64_t(1) << (i & 63);
    bool dac_gleich = maske == Farbmenge{};
    std::copy(bild.farben, bild.farben + 256, farben.begin());
    int n = 0;
    for (int r = 0; r < h; ++r) {
        const uint8_t* neu = bild.punkte + size_t(r * b);
        uint8_t* alt = &punkte[size_t(r * b)];
        bool geaendert;
        if (std::memcmp(neu, alt, size_t(b)) != 0) {
            std::memcpy(alt, neu, size_t(b));
            benutzt[size_t(r)] = verwendet(alt, b);
            geaendert = true;
        } else {
            const Farbmenge& m = benutzt[size_t(r)];
            geaendert = !dac_gleich && ((m[0] & maske[0]) | (m[1] & maske[1]) | (m[2] & maske[2]) | (m[3] & maske[3]));
        }
        zeilen[size_t(r)] = geaendert;
        n += geaendert;
    }
    return n;
}
