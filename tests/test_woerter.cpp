// Every word of both editions in its place: the words the game draws
// itself, drawn with the game's own text output, and the words of the
// data set's pictures, measured as the generator sets them.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "game/woerter.h"
#include "media/font.h"
#include "test_daten.h"
#include "testmaschine.h"
#include "tools/schrift.h"

namespace {

using Woertertest = Testmaschine;

const Woerter* const tabellen[] = {&woerter_de, &woerter_en};

struct Kasten {
    int x, y, breit, hoch;
};

// The rectangle of the pixels text sets on an empty page 3, or nothing.
std::optional<Kasten> gesetzt(const char* text, int16_t px, int16_t py) {
    std::memset(kit3, 0, seite_bytes);
    fprint(3, text, px, py, 255, -1);
    int x0 = 320, y0 = 200, x1 = -1, y1 = -1;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x)
            if (kit3[y * 320 + x]) {
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
            }
    if (x1 < 0) return std::nullopt;
    return Kasten{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

bool innen(const Kasten& k, const Kasten& in) {
    return k.x >= in.x && k.y >= in.y && k.x + k.breit <= in.x + in.breit && k.y + k.hoch <= in.y + in.hoch;
}

int breite(const char* t, int faktor = 1) { return gross(cp437(t), faktor).breit; }

}  // namespace

TEST_F(Woertertest, WoerterDesSpielsInIhrenKaesten) {
    fontload(daten_pfad("C_Z88.FNT").c_str());
    struct Platz {
        const char* was;
        const char* Woerter::*wort;
        int index;  // of the error notices
        int16_t px, py;
        Kasten kasten;
    };
    // "KLICK" in the corner left of the title's version, and on
    // the side panel between the second score and the abort button; the
    // draw's line on the free place of its result picture; the error
    // notices on the cleared screen and centred at its foot.
    const Platz plaetze[] = {
        {"click on the title", &Woerter::klick, 0, 10, 191, {10, 191, 60, 8}},
        {"click at the end", &Woerter::klick, 0, 270, 172, {258, 170, 54, 11}},
        {"the draw", &Woerter::keiner_gewinnt, 0, 40, 100, {40, 99, 112, 10}},
    };
    for (int i = 0; i < 2; ++i) {
        const Woerter& w = *tabellen[i];
        const Texte& t = *ausgaben[i];
        SCOPED_TRACE(t.ordner);
        for (const Platz& p : plaetze) {
            const auto k = gesetzt(w.*p.wort, p.px, p.py);
            ASSERT_TRUE(k) << p.was;
            EXPECT_TRUE(innen(*k, p.kasten)) << p.was << ": " << k->x << "," << k->y << " " << k->breit << "x" << k->hoch;
        }
        for (int n = 0; n < 4; ++n) {
            const auto oben = gesetzt(w.fehler[n], 10, 10), unten = gesetzt(w.fehler[n], -1, 190);
            ASSERT_TRUE(oben && unten);
            EXPECT_TRUE(innen(*oben, {10, 10, 310, 8}) && innen(*unten, {0, 190, 320, 8})) << w.fehler[n];
        }
        // The text screen's 80 columns.
        EXPECT_LE(std::strlen(w.titel), 80u);
        for (const char* z : w.treiber) EXPECT_LE(std::strlen(z), 80u) << z;
        // The previews show the words the game writes.
        EXPECT_EQ(cp437(t.klick), w.klick);
        EXPECT_EQ(cp437(t.keiner_gewinnt), w.keiner_gewinnt);
    }
    EXPECT_STREQ(woerter_de.klick, "KLICK") << "the German edition is the game as it was";
}

TEST(Woerter, WoerterDerBilderInIhrenKaesten) {
    for (const Texte* tp : ausgaben) {
        const Texte& t = *tp;
        SCOPED_TRACE(t.ordner);
        struct Platz {
            const char* wort;
            int faktor, hoechstens;
        };
        std::vector<Platz> plaetze = {
            {t.untertitel, 1, 300},
            {t.regeln_titel, 4, 300},
            // The menu: labels from x 49 (the left panel's inner edge at
            // 171), after the strategy window from 90, from 200 on the right
            // (its edge at 312), after the windows from 261.
            {t.spiel, 1, 140},
            {t.einstellungen, 1, 130},
            {t.gleiches_feld, 1, 171 - 49},
            {t.neues_feld, 1, 171 - 49},
            {t.feld_mit_luecken, 1, 171 - 49},
            {t.starten, 1, 171 - 49},
            {t.gegner, 1, 171 - 90},
            {t.gegen_computer, 1, 312 - 200},
            {t.zwei_spieler, 1, 312 - 200},
            {t.ende, 1, 312 - 200},
            {t.zuerst, 1, 312 - 261},
            {t.musik, 1, 312 - 261},
            {t.am_zug, 1, 41},    // over the empty portrait place
            {t.abbruch, 1, 73},   // the abort button
            {t.nein, 1, 54},      // the dialog's buttons
            {t.ja, 1, 54},
            {t.gewinnt, 1, 60},   // under the winner's plate
            {t.abschied[0], 4, 140},  // clear of the moon
            {t.abschied[1], 4, 300},
            {t.danke, 1, 300},
            {t.zusammen, 2, 300},
            {t.hinten, 1, 100},   // the rising piece
        };
        for (const char* n : t.namen) plaetze.push_back({n, 1, 56});
        for (const char* z : t.abbrechen) plaetze.push_back({z, 2, 144});  // right of the portrait
        for (const char* z : t.beenden) plaetze.push_back({z, 2, 144});
        for (size_t i = 0; i < t.regeln.size(); ++i)  // two lines end before the tiles
            plaetze.push_back({t.regeln[i], 1, (i == 6 || i == 7 ? 236 : 292) - 26});
        for (const Ausgangstext& a : t.ausgaenge) {
            plaetze.push_back({a.titel, 2, 200});
            if (a.zeile1) plaetze.push_back({a.zeile1, 1, 180});  // the parchment
            plaetze.push_back({a.zeile2, 1, a.zeile1 ? 180 : 214 - 40});
        }
        for (const Platz& p : plaetze) EXPECT_LE(breite(p.wort, p.faktor), p.hoechstens) << p.wort;
        // The menu's plates: the font, or else the narrow face, in 35 columns.
        for (const char* e : t.etiketten) {
            const std::string s = cp437(e);
            EXPECT_TRUE(text_breite(s) <= 35 || schmal_breite(s) <= 35) << e;
        }
    }
}
