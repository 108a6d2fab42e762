#include "wissen/bereiche.h"

#include <iterator>

namespace {

struct Flaeche {
    int16_t x0, y0, x1, y1;  // inclusive
    bool drin(int16_t x, int16_t y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

struct Ort {
    Kasten kasten;
    Schirm schirm;
    Flaeche spiel;   // where the game takes the click
    Flaeche finger;  // where a finger means it
};

// The menu's boxes are 11 x 8, 13 rows apart, with their labels beside
// them across each panel; a question's buttons are 58 x 12, a finger may
// land up to 5 pixels beside them (halfway into the gap between them).
constexpr int16_t zeile_y[] = {120, 133, 146, 159, 172};

constexpr Ort menu_ort(Kasten k, int spalte, int zeile) {
    const int16_t x = spalte ? 182 : 31, y = zeile_y[zeile];
    return {k, Schirm::menu, {x, y, int16_t(x + 10), int16_t(y + 7)},
            {int16_t(spalte ? 176 : 24), int16_t(y - 2), int16_t(spalte ? 313 : 173), int16_t(y + 10)}};
}

constexpr Ort orte[] = {
    menu_ort(Kasten::gleich, 0, 0),   menu_ort(Kasten::voll, 0, 1),     menu_ort(Kasten::luecken, 0, 2),
    menu_ort(Kasten::los, 0, 3),      menu_ort(Kasten::staerke, 0, 4),  menu_ort(Kasten::computer, 1, 0),
    menu_ort(Kasten::zweiter, 1, 1),  menu_ort(Kasten::richtung, 1, 2), menu_ort(Kasten::ton, 1, 3),
    menu_ort(Kasten::ende, 1, 4),
    {Kasten::nein, Schirm::dialog, {82, 128, 139, 139}, {77, 123, 140, 144}},
    {Kasten::ja, Schirm::dialog, {143, 128, 200, 139}, {141, 123, 205, 144}},
    // The pointer is held at x 310 and y 191 at most before the game tests it.
    {Kasten::abbruch, Schirm::game, {243, 181, 319, 199}, {243, 181, 319, 199}},
};

// The pointer as the game uses it.
int16_t gehalten(int16_t v, int16_t hoechstens) { return v > hoechstens ? hoechstens : v; }

}  // namespace

Knopf kasten_punkt(Kasten k) {
    for (const Ort& o : orte)
        if (o.kasten == k) {
            // The abort area's corner where the held pointer still lands.
            if (k == Kasten::abbruch) return abbruch_knopf;
            return {int16_t((o.spiel.x0 + o.spiel.x1) / 2), int16_t((o.spiel.y0 + o.spiel.y1) / 2)};
        }
    return {0, 0};
}

std::optional<Kasten> kasten_bei(Schirm s, int16_t x, int16_t y) {
    x = gehalten(x, 310);
    y = gehalten(y, 191);
    for (const Ort& o : orte)
        if (o.schirm == s && o.spiel.drin(x, y)) return o.kasten;
    return std::nullopt;
}

std::optional<Kasten> kasten_fuer_finger(Schirm s, int16_t x, int16_t y) {
    if (auto k = kasten_bei(s, x, y)) return k;
    for (const Ort& o : orte)
        if (o.schirm == s && o.finger.drin(x, y)) return o.kasten;
    return std::nullopt;
}

std::optional<Zelle> zelle_bei(int16_t x, int16_t y) {
    x = gehalten(x, 310);
    y = gehalten(y, 191);
    if (!(x > 3 && x < 242 && y > 4 && y < 194)) return std::nullopt;
    return Zelle{uint8_t((x - 3) / 20), uint8_t((y - 4) / 16)};
}

Knopf zelle_punkt(Zelle z) { return {int16_t(20 * z.spalte + 13), int16_t(16 * z.zeile + 12)}; }
