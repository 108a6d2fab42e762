// The computer's move played on the headless machine: the pick, the score,
// the marker, and the failure messages.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "game/regeln.h"
#include "graphics/seiten.h"
#include "media/font.h"
#include "opponent/schwach.h"
#include "opponent/stark.h"
#include "pc/dos.h"
#include "pc/uhr.h"
#include "testmaschine.h"
#include "tests/test_gegner_stellungen.h"

namespace {

// A mouse that is pressed at the second poll; keeps page 0 as it was at the first.
int abfragen;
std::vector<uint8_t> bild;
void klick_treiber(Regs& r) {
    if (abfragen++ == 0) bild.assign(seite(0), seite(0) + seite_bytes);
    r.bx = abfragen > 1 ? 1 : 0;
    r.cx = 0;
    r.dx = 0;
}

struct Strategie {
    const char* name;
    Wahl (*wahl)();
    void (*spielen)();
};
const Strategie strategien[] = {{"strong", wahl_ueberlegt, atari_ueberlegt},
                                {"weak", wahl_ok, atari_ok}};

class GegnerZug : public Testmaschine {
protected:
    void SetUp() override {
        Testmaschine::SetUp();
        regeln_anfang();
        abfragen = 0;
        bild.clear();
        // Every glyph a solid block, so that any text shows as colour 255.
        fontload(temp_datei("VOLL.FNT", std::string(256 * 8, '\xff')).c_str());
    }

    // The computer to move on an empty board, marker at (5, 11) down column 5.
    void leeres_brett(uint8_t richtung) {
        regeln_anfang();
        atari = 1;
        dran = 2;
        punkte[1] = -10000;
        spalte = 5;
        zeile = 11;
        ri = richtung;
    }
};

TEST_F(GegnerZug, SpieltDieGewaehlteZelle) {
    for (const Strategie& s : strategien) {
        for (const Stellung& st : zufallsstellungen(77, 12)) {
            stellung_setzen(st);
            atari = 1;
            dran = 2;
            const Wahl w = s.wahl();
            const uint8_t code = feld1[w.x][w.y];
            const int16_t vorher = punkte[2];
            const uint8_t r = ri;
            s.spielen();

            EXPECT_EQ(feld1[w.x][w.y], 0) << s.name;
            feld1[w.x][w.y] = code;
            EXPECT_EQ(std::memcmp(feld1, st.feld, sizeof feld1), 0) << s.name << ": other cells";
            EXPECT_EQ(ri, 1 - r) << s.name;
            EXPECT_EQ(spalte, r == 0 ? st.spalte : w.x) << s.name;
            EXPECT_EQ(zeile, r == 0 ? w.y : st.zeile) << s.name;
            EXPECT_EQ(fx, w.x) << s.name;
            EXPECT_EQ(fy, w.y) << s.name;
            EXPECT_EQ(w1, code) << s.name;
            EXPECT_EQ(punkt, punkte_von(code)) << s.name;
            EXPECT_EQ(punkte[2], vorher + punkte_von(code)) << s.name;
            EXPECT_EQ(punkte[0], st.punkte[0]) << s.name;
        }
    }
}

// A code-12 tile scores nothing and shows neither the gain nor the loss, so
// its move is shorter than one that takes a +2 or a -2 tile; the marker
// still turns.
TEST_F(GegnerZug, Code12OhneAnimation) {
    const uint8_t codes[3] = {12, 13, 1};
    for (const Strategie& s : strategien) {
        uint32_t dauer[3];
        for (int i = 0; i < 3; i++) {
            leeres_brett(0);
            punkte[2] = 6;
            feld1[5][3] = codes[i];
            const uint32_t t = uhr_ms();
            s.spielen();
            dauer[i] = uhr_ms() - t;
            EXPECT_EQ(punkte[2], 6 + punkte_von(codes[i])) << s.name;
            EXPECT_EQ(ri, 1) << s.name;
            EXPECT_EQ(zeile, 3) << s.name;
        }
        EXPECT_LT(dauer[0], dauer[1]) << s.name;
        EXPECT_LT(dauer[0], dauer[2]) << s.name;
    }
}

// Strong on an empty line: the screen is cleared for the message, a click
// is awaited, and the move goes on at column 0, row 0.
TEST_F(GegnerZug, StarkMeldetLeereLinieUndSpieltEckfeld) {
    for (uint8_t r : {0, 1}) {
        leeres_brett(r);
        feld1[0][0] = 14;  // +4, taken by the move in the corner
        feld1[7][3] = 3;
        std::memset(seite(0), 7, seite_bytes);
        abfragen = 0;
        setvect(0x33, getvect(0x33), klick_treiber);
        atari_ueberlegt();

        ASSERT_GE(abfragen, 2) << "no wait for a click";
        int text = 0;
        for (int y = 0; y < seite_hoehe; y++) {
            for (int x = 0; x < seite_breite; x++) {
                const uint8_t p = bild[size_t(y * seite_breite + x)];
                if (p == 255) {
                    text++;
                    EXPECT_TRUE(x >= 10 && y >= 10 && y < 18) << x << "," << y;
                } else {
                    ASSERT_EQ(p, 0) << "not cleared at " << x << "," << y;
                }
            }
        }
        EXPECT_GT(text, 0);

        EXPECT_EQ(feld1[0][0], 0);
        EXPECT_EQ(feld1[7][3], 3);
        EXPECT_EQ(punkte[2], 4);
        EXPECT_EQ(fx, 0);
        EXPECT_EQ(fy, 0);
        EXPECT_EQ(ri, 1 - r);
        EXPECT_EQ(spalte, r == 0 ? 5 : 0);
        EXPECT_EQ(zeile, r == 0 ? 0 : 11);
        testlauf_beenden();  // back to the machine's own mouse
        starten();
    }
}

// Weak on an empty line: the message goes over the picture, centred at
// y 190; after a click nothing has changed.
TEST_F(GegnerZug, SchwachMeldetLeereLinieUndAendertNichts) {
    leeres_brett(1);
    feld1[0][0] = 14;
    punkte[0] = 8;
    punkte[2] = 2;
    uint8_t vorher[12][12];
    std::memcpy(vorher, feld1, sizeof vorher);
    std::memset(seite(0), 7, seite_bytes);
    setvect(0x33, getvect(0x33), klick_treiber);
    atari_ok();

    ASSERT_GE(abfragen, 2) << "no wait for a click";
    int links = seite_breite, rechts = -1;
    for (int y = 0; y < seite_hoehe; y++) {
        for (int x = 0; x < seite_breite; x++) {
            const uint8_t p = seite(0)[y * seite_breite + x];
            if (p == 255) {
                EXPECT_TRUE(y >= 190 && y < 198) << x << "," << y;
                links = std::min(links, x);
                rechts = std::max(rechts, x);
            } else {
                ASSERT_EQ(p, 7) << "picture changed at " << x << "," << y;
            }
        }
    }
    ASSERT_GE(rechts, links);
    EXPECT_NEAR(links + rechts, seite_breite - 1, 8) << "not centred";

    EXPECT_EQ(std::memcmp(vorher, feld1, sizeof vorher), 0);
    EXPECT_EQ(spalte, 5);
    EXPECT_EQ(zeile, 11);
    EXPECT_EQ(ri, 1);
    EXPECT_EQ(punkte[0], 8);
    EXPECT_EQ(punkte[2], 2);
}

}  // namespace
