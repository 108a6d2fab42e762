#include "host/ersatzklick.h"

#include <string_view>

#include "host/spielschirm.h"

namespace {

// Two polls up, then two down: the game reads position and buttons in
// separate polls, and the menu and the dialogs act only on a press after
// they have seen the buttons up.
constexpr int oben = 2, abfragen_je_klick = 4;

std::optional<Ersatzklick> klick;
int klick_abfragen = 0;
bool eilt = false;
int eil_abfragen = 0;

bool im_zug(std::string_view s) { return s == "game" || s == "computer" || s == "busy"; }

}  // namespace

void klick_geben(const Ersatzklick& k) {
    if (klick || vorspann_eilt()) return;
    klick = k;
    klick_abfragen = 0;
}

void vorspann_ueberspringen() {
    if (std::string_view(spielschirm()) != "intro") return;
    klick.reset();
    eilt = true;
    eil_abfragen = 0;
}

bool vorspann_eilt() {
    if (eilt && std::string_view(spielschirm()) != "intro") eilt = false;
    return eilt;
}

Zeiger zeiger_fuer_spiel(const Zeiger& echt) {
    Zeiger z = echt;
    if (vorspann_eilt()) {
        z.tasten = eil_abfragen++ / oben % 2 ? 1 : 0;
        return z;
    }
    if (!klick) return z;
    std::string_view jetzt = spielschirm();
    if (jetzt != klick->schirm) {
        if (!(klick->wartet_im_zug && im_zug(jetzt))) klick.reset();
        return z;
    }
    if (klick->ort) {
        z.x = klick->ort->x;
        z.y = klick->ort->y;
    }
    z.tasten = klick_abfragen >= oben ? 1 : 0;
    if (++klick_abfragen == abfragen_je_klick) klick.reset();
    return z;
}

void ersatzklick_zuruecksetzen() {
    klick.reset();
    eilt = false;
}
