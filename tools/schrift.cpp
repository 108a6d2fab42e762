#include "tools/schrift.h"

#include <cstdlib>
#include <cstring>

#include "common/glyphen.h"

namespace {

bool satzzeichen(char c) { return c && std::strchr(".,:;!?", c); }

}  // namespace

int anlehnen(const std::string& t, size_t i) {
    if (i == 0 || !satzzeichen(t[i]) || t[i - 1] == ' ' || satzzeichen(t[i - 1])) return 0;
    const uint8_t* g = glyphen[uint8_t(t[i])];
    uint8_t spalten = 0;
    for (int r = 0; r < 8; ++r) spalten |= g[r];
    int leer = 0;
    while (leer < 5 && !(spalten >> leer & 1)) ++leer;
    return leer < 5 ? leer : 0;
}

int text_breite(const std::string& t, int sx) {
    int w = 0;
    for (size_t i = 0; i < t.size(); ++i) w += ((t[i] == ' ' ? 3 : 6) - anlehnen(t, i)) * sx;
    if (!t.empty() && t.back() != ' ') w -= sx;
    return w;
}

void text(Bild& b, const std::string& t, int x, int y, uint8_t f, int sx, int sy) {
    for (size_t i = 0; i < t.size(); ++i) {
        const char c = t[i];
        if (c == ' ') {
            x += 3 * sx;
            continue;
        }
        x -= anlehnen(t, i) * sx;
        const uint8_t* g = glyphen[uint8_t(c)];
        for (int r = 0; r < 8; ++r)
            for (int k = 0; k < 5; ++k)
                if (g[r] >> k & 1) rechteck(b, x + k * sx, y + r * sy, sx, sy, f);
        x += 6 * sx;
    }
}

void text_mitte(Bild& b, const std::string& t, int mitte, int y, uint8_t f, int sx, int sy) {
    text(b, t, mitte - text_breite(t, sx) / 2, y, f, sx, sy);
}

void text_schatten(Bild& b, const std::string& t, int x, int y, uint8_t f, uint8_t schatten) {
    text(b, t, x + 1, y + 1, schatten);
    text(b, t, x, y, f);
}

namespace {

struct Schmal {
    char c;
    const char* reihen[7];
};
const Schmal schmale[] = {
    {'A', {".##.", "#..#", "#..#", "#..#", "####", "#..#", "#..#"}},
    {'C', {".##.", "#..#", "#...", "#...", "#...", "#..#", ".##."}},
    {'H', {"#..#", "#..#", "#..#", "####", "#..#", "#..#", "#..#"}},
    {'S', {".###", "#...", "#...", ".##.", "...#", "...#", "###."}},
    {'W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#."}},
    {'0', {".##.", "#..#", "#..#", "#..#", "#..#", "#..#", ".##."}},
    {'1', {"..#.", ".##.", "..#.", "..#.", "..#.", "..#.", ".###"}},
    {'2', {".##.", "#..#", "...#", "..#.", ".#..", "#...", "####"}},
    {'3', {"###.", "...#", "...#", ".##.", "...#", "...#", "###."}},
    {'4', {"..#.", ".##.", "#.#.", "#.#.", "####", "..#.", "..#."}},
    {'5', {"####", "#...", "###.", "...#", "...#", "#..#", ".##."}},
    {'6', {".##.", "#...", "#...", "###.", "#..#", "#..#", ".##."}},
    {'7', {"####", "...#", "...#", "..#.", ".#..", ".#..", ".#.."}},
    {'8', {".##.", "#..#", "#..#", ".##.", "#..#", "#..#", ".##."}},
    {'9', {".##.", "#..#", "#..#", ".###", "...#", "...#", ".##."}},
};

const Schmal* schmal_glyphe(char c) {
    for (const auto& s : schmale)
        if (s.c == c) return &s;
    return nullptr;
}

}  // namespace

int schmal_breite(const std::string& t) {
    int w = -1;
    for (char c : t)
        if (const Schmal* s = schmal_glyphe(c)) w += int(std::strlen(s->reihen[0])) + 1;
    return w < 0 ? 0 : w;
}

void schmal(Bild& b, const std::string& t, int x, int y, uint8_t f) {
    for (char c : t) {
        const Schmal* s = schmal_glyphe(c);
        if (!s) continue;
        const int w = int(std::strlen(s->reihen[0]));
        for (int r = 0; r < 7; ++r)
            for (int k = 0; k < w; ++k)
                if (s->reihen[r][k] == '#') punkt(b, x + k, y + r, f);
        x += w + 1;
    }
}

namespace {

// Scale2x: each pixel becomes four, taking a neighbour's value where two
// neighbours agree, which rounds off the steps of diagonals.
Maske doppelt(const Maske& a) {
    Maske z{a.breit * 2, a.hoch * 2, std::vector<uint8_t>(size_t(a.breit * a.hoch * 4))};
    for (int y = 0; y < a.hoch; ++y)
        for (int x = 0; x < a.breit; ++x) {
            const uint8_t p = a.an(x, y), o = a.an(x, y - 1), u = a.an(x, y + 1),
                          l = a.an(x - 1, y), r = a.an(x + 1, y);
            uint8_t e[4] = {p, p, p, p};
            if (o != u && l != r) {
                if (l == o) e[0] = l;
                if (o == r) e[1] = r;
                if (l == u) e[2] = l;
                if (u == r) e[3] = r;
            }
            z.m[(2 * y) * z.breit + 2 * x] = e[0];
            z.m[(2 * y) * z.breit + 2 * x + 1] = e[1];
            z.m[(2 * y + 1) * z.breit + 2 * x] = e[2];
            z.m[(2 * y + 1) * z.breit + 2 * x + 1] = e[3];
        }
    return z;
}

// Fills the small closed holes that Scale2x leaves where diagonal strokes
// meet (the middle of an M): background regions without a way to the edge
// and smaller than one grown pixel.
void loecher_fuellen(Maske& m, int faktor) {
    std::vector<int> region(m.m.size(), -1);
    std::vector<int> stapel;
    for (size_t start = 0; start < m.m.size(); ++start) {
        if (m.m[start] || region[start] >= 0) continue;
        std::vector<int> teile;
        bool offen = false;
        stapel.push_back(int(start));
        region[start] = int(start);
        while (!stapel.empty()) {
            const int p = stapel.back();
            stapel.pop_back();
            teile.push_back(p);
            const int x = p % m.breit, y = p / m.breit;
            offen = offen || x == 0 || y == 0 || x == m.breit - 1 || y == m.hoch - 1;
            for (int n : {p - 1, p + 1, p - m.breit, p + m.breit}) {
                if (n < 0 || n >= int(m.m.size()) || std::abs(n % m.breit - x) > 1) continue;
                if (!m.m[size_t(n)] && region[size_t(n)] < 0) {
                    region[size_t(n)] = int(start);
                    stapel.push_back(n);
                }
            }
        }
        if (!offen && int(teile.size()) < faktor * faktor)
            for (int p : teile) m.m[size_t(p)] = 1;
    }
}

}  // namespace

Maske gross(const std::string& t, int faktor, int abstand) {
    int w = 0;
    for (size_t i = 0; i < t.size(); ++i) w += (t[i] == ' ' ? 3 : 6 + abstand) - anlehnen(t, i);
    if (!t.empty() && t.back() != ' ') w -= 1 + abstand;
    Maske m{w, 8, std::vector<uint8_t>(size_t(w * 8))};
    int x = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        const char c = t[i];
        if (c == ' ') {
            x += 3;
            continue;
        }
        x -= anlehnen(t, i);
        for (int r = 0; r < 8; ++r)
            for (int k = 0; k < 5; ++k)
                if (glyphen[uint8_t(c)][r] >> k & 1) m.m[r * w + x + k] = 1;
        x += 6 + abstand;
    }
    for (int f = 1; f < faktor; f *= 2) m = doppelt(m);
    loecher_fuellen(m, faktor);
    return m;
}

Maske dicker(const Maske& m, int d) {
    Maske z{m.breit + 2 * d, m.hoch + 2 * d,
            std::vector<uint8_t>(size_t((m.breit + 2 * d) * (m.hoch + 2 * d)))};
    for (int y = 0; y < m.hoch; ++y)
        for (int x = 0; x < m.breit; ++x)
            if (m.m[y * m.breit + x])
                for (int v = -d; v <= d; ++v)
                    for (int u = -d; u <= d; ++u)
                        if (u * u + v * v <= d * d + d) z.m[(y + d + v) * z.breit + x + d + u] = 1;
    return z;
}
