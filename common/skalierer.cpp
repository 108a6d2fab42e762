#include "common/skalierer.h"

#include <algorithm>
#include <cstring>

namespace {

// a and b blended channel by channel, w/256 of b; two channels a multiply.
inline uint32_t mischen(uint32_t a, uint32_t b, uint32_t w) {
    uint32_t v = 256 - w;
    uint32_t rb = ((a & 0xFF00FFu) * v + (b & 0xFF00FFu) * w + 0x800080u) >> 8 & 0xFF00FFu;
    uint32_t ag = ((a >> 8 & 0xFF00FFu) * v + (b >> 8 & 0xFF00FFu) * w + 0x800080u) & 0xFF00FF00u;
    return rb | ag;
}

// Two rows blended byte by byte, w/256 of b (a loop the compiler vectorises).
void mischen_zeile(const uint8_t* a, const uint8_t* b, uint32_t w, uint8_t* aus, int n) {
    uint16_t v = uint16_t(256 - w), u = uint16_t(w);
    for (int i = 0; i < n; ++i) aus[i] = uint8_t(uint16_t(a[i] * v + b[i] * u + 128) >> 8);
}

// Each source pixel k times (the common factors known to the compiler).
template <int k>
void vervielfachen(const uint8_t* q, int n, const uint32_t* palette, uint32_t* aus, int faktor = k) {
    for (int x = 0; x < n; ++x) {
        uint32_t v = palette[q[x]];
        for (int i = 0; i < faktor; ++i) aus[x * faktor + i] = v;
    }
}

// One source row through the palette, scaled to the output's width.
void zeile_skalieren(Skalierung& s, const uint8_t* q, const uint32_t* palette, uint32_t* aus) {
    const Achse& a = s.spalten;
    int zb = int(a.quelle.size());
    switch (a.faktor) {
    case 0: break;
    case 1: return vervielfachen<1>(q, s.quelle_b, palette, aus);
    case 2: return vervielfachen<2>(q, s.quelle_b, palette, aus);
    case 3: return vervielfachen<3>(q, s.quelle_b, palette, aus);
    case 4: return vervielfachen<4>(q, s.quelle_b, palette, aus);
    default: return vervielfachen<0>(q, s.quelle_b, palette, aus, a.faktor);
    }
    uint32_t* farbe = s.puffer.data() + 2 * zb;
    for (int x = 0; x < s.quelle_b; ++x) farbe[x] = palette[q[x]];
    for (int x = 0; x < zb; ++x) {
        uint32_t w = a.anteil[x];
        uint16_t k = a.quelle[x];
        aus[x] = w ? mischen(farbe[k], farbe[k + 1], w) : farbe[k];
    }
}

}  // namespace

Flaeche bildflaeche(int b, int h, bool quadrat) {
    int64_t sb = quadrat ? 16 : 4, sh = quadrat ? 10 : 3;
    Flaeche f;
    if (b <= 0 || h <= 0) return f;
    if (b * sh > h * sb) {
        f.h = h;
        f.b = int(h * sb / sh);
    } else {
        f.b = b;
        f.h = int(b * sh / sb);
    }
    f.x = (b - f.b) / 2;
    f.y = (h - f.h) / 2;
    return f;
}

// Output pixel i covers the source span [i * quelle, (i + 1) * quelle) in
// units of 1/ziel source pixel; the part past the first boundary is the
// next pixel's share. Smaller than the source, an output pixel blends the
// two source pixels it starts on.
Achse achse_planen(int quelle, int ziel) {
    Achse a;
    if (quelle <= 0 || ziel <= 0) return a;
    a.quelle.resize(size_t(ziel));
    a.anteil.resize(size_t(ziel));
    a.von.assign(size_t(quelle), ziel);
    a.bis.assign(size_t(quelle), 0);
    a.faktor = ziel % quelle == 0 ? ziel / quelle : 0;
    auto reicht = [&](int q, int i) {
        a.von[size_t(q)] = std::min(a.von[size_t(q)], i);
        a.bis[size_t(q)] = std::max(a.bis[size_t(q)], i + 1);
    };
    for (int i = 0; i < ziel; ++i) {
        int64_t anfang = int64_t(i) * quelle, ende = anfang + quelle;
        int q = int(anfang / ziel);
        int64_t grenze = int64_t(q + 1) * ziel;
        uint32_t w = 0;
        if (ende > grenze && q + 1 < quelle) w = uint32_t(((ende - grenze) * 256 + quelle / 2) / quelle);
        a.quelle[size_t(i)] = uint16_t(q);
        a.anteil[size_t(i)] = uint16_t(w);
        reicht(q, i);
        if (w) reicht(q + 1, i);
    }
    return a;
}

void streifen_finden(const Achse& zeilen, const std::vector<uint8_t>& geaendert, std::vector<Streifen>& aus) {
    aus.clear();
    size_t n = std::min(geaendert.size(), zeilen.von.size());
    for (size_t r = 0; r < n; ++r) {
        int von = zeilen.von[r], bis = zeilen.bis[r];
        if (!geaendert[r] || von >= bis) continue;
        if (!aus.empty() && von <= aus.back().bis)
            aus.back().bis = std::max(aus.back().bis, bis);
        else
            aus.push_back({von, bis});
    }
}

Skalierung skalierung_planen(int quelle_b, int quelle_h, int ziel_b, int ziel_h) {
    Skalierung s;
    s.quelle_b = quelle_b;
    s.quelle_h = quelle_h;
    s.spalten = achse_planen(quelle_b, ziel_b);
    s.zeilen = achse_planen(quelle_h, ziel_h);
    s.puffer.resize(size_t(2 * std::max(ziel_b, 0) + std::max(quelle_b, 0)));
    return s;
}

// Each source row is scaled at most once: an output row that shows one
// source row alone gets it directly and the rows after it copy it; a
// blended row reads two scaled rows kept in the scratch buffer.
void skalieren(Skalierung& s, const uint8_t* punkte, const uint32_t* palette, int y0, int y1,
               uint32_t* ziel, int zeile) {
    int zb = int(s.spalten.quelle.size());
    y0 = std::max(y0, 0);
    y1 = std::min(y1, int(s.zeilen.quelle.size()));
    if (zb == 0) return;
    struct Platz {
        int zeile = -1;
        const uint32_t* pixel = nullptr;
    } plaetze[2];
    auto holen = [&](int r, uint32_t* aus) -> const uint32_t* {
        for (const Platz& p : plaetze)
            if (p.zeile == r) return p.pixel;
        // Rows come in rising order: the lower one is not needed again.
        int k = plaetze[0].zeile < plaetze[1].zeile ? 0 : 1;
        uint32_t* z = aus ? aus : s.puffer.data() + k * zb;
        zeile_skalieren(s, punkte + size_t(r) * size_t(s.quelle_b), palette, z);
        plaetze[k] = {r, z};
        return z;
    };
    for (int y = y0; y < y1; ++y) {
        int r = s.zeilen.quelle[size_t(y)];
        uint32_t w = s.zeilen.anteil[size_t(y)];
        uint32_t* aus = ziel + size_t(y) * size_t(zeile);
        if (!w) {
            const uint32_t* z = holen(r, aus);
            if (z != aus) std::memcpy(aus, z, size_t(zb) * 4);
        } else {
            const uint32_t* a = holen(r, nullptr);
            const uint32_t* b = holen(r + 1, nullptr);
            mischen_zeile(reinterpret_cast<const uint8_t*>(a), reinterpret_cast<const uint8_t*>(b), w,
                          reinterpret_cast<uint8_t*>(aus), 4 * zb);
        }
    }
}
