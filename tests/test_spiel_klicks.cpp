// What a click does in a game: picks, clicks that must do nothing, the
// abort dialog and the end of the game.
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/regeln.h"
#include "game/spielbild.h"
#include "game/zustand.h"
#include "graphics/seiten.h"
#include "media/archiv.h"
#include "music/zelsnd.h"
#include "opponent/zug.h"
#include "pc/uhr.h"
#include "spiel_fixture.h"
#include "testmaschine.h"
#include "wissen/schirme.h"

namespace {

// Centre of a cell on the screen.
std::string zelle(int c, int r) { return std::to_string(13 + 20 * c) + " " + std::to_string(12 + 16 * r); }

// Every cell a +2 tile but (2, 3); the marker in column 2.
struct Volles {
    uint8_t f[12][12];
    Volles() {
        std::memset(f, 13, sizeof f);
        f[2][3] = 0;
    }
};

class Klicks : public SpielTest {
protected:
    void los(const std::string& skript, uint8_t erster = 0, uint8_t computer = 0, bool ton = false) {
        starten(temp_datei("klicks.txt", skript), ton);
        brett(Volles().f, 2, 0, 0, erster, computer);
    }
    bool unveraendert() { return std::memcmp(feld1, feld2, sizeof feld1) == 0 && punkte[0] == 0; }
};

}  // namespace

TEST_F(Klicks, KlicksNebenDerLinieTunNichts) {
    // (280, 180) and (242, 190) lie just outside the abort area.
    los("until game 5000\nwait 100\nclick " + zelle(5, 5) + "\nwait 100\nclick " + zelle(2, 3) +
        "\nwait 100\nclick 1 1\nwait 100\nclick 280 100\nwait 100\nclick 240 190\nwait 100\n"
        "click 280 180\nwait 100\nclick 242 190\nwait 100\nquit\n");
    EXPECT_TRUE(spielen());
    EXPECT_TRUE(unveraendert());
    EXPECT_EQ(dran, 0);
    EXPECT_EQ(schirm_jetzt(), Schirm::game);
}

TEST_F(Klicks, KlickAufDieLinieNimmtDenStein) {
    los("until game 5000\nwait 100\nclick " + zelle(2, 7) + "\nwait 300\nquit\n");
    EXPECT_TRUE(spielen());
    EXPECT_EQ(feld1[2][7], 0);
    EXPECT_EQ(punkte[0], 2);
    EXPECT_EQ(ri, 1);
    EXPECT_EQ(zeile, 7);
    EXPECT_EQ(dran, 1);
}

// A cell reaches from its first pixel to its last: column 2 is x 43..62,
// row 7 is y 116..131.
TEST_F(Klicks, FeldraenderGehoerenZumFeld) {
    for (auto [x, y] : {std::pair{43, 120}, {62, 120}, {52, 116}, {52, 131}}) {
        SCOPED_TRACE(testing::Message() << x << "," << y);
        los("until game 5000\nwait 100\nclick " + std::to_string(x) + " " + std::to_string(y) + "\nwait 300\nquit\n");
        EXPECT_TRUE(spielen());
        EXPECT_EQ(feld1[2][7], 0);
        EXPECT_EQ(dran, 1);
    }
}

// Dragged on after the pick, onto a tile of the other side's line, the
// button held since picks nothing more: the pick waits for its release.
TEST_F(Klicks, GehaltenerKnopfNimmtDenErstenErlaubtenStein) {
    los("until game 5000\nwait 100\nmove " + zelle(5, 6) + "\npress\nwait 40\nmove " + zelle(4, 6) + "\nwait 40\nmove " +
        zelle(3, 6) + "\nwait 40\nmove " + zelle(2, 6) + "\nwait 40\nmove " + zelle(3, 6) +
        "\nwait 1000\nrelease\nwait 300\nquit\n");
    EXPECT_TRUE(spielen());
    for (int c = 0; c < 12; ++c)
        for (int r = 0; r < 12; ++r)
            EXPECT_EQ(feld1[c][r] == 0, (c == 2 && r == 3) || (c == 2 && r == 6)) << c << "," << r;
    EXPECT_EQ(dran, 1);
}

TEST_F(Klicks, ComputerzugUebergehtKlicks) {
    // The press on the abort area falls in the computer's pause.
    los("wait 100\nclick 300 190\nwait 4000\nquit\n", 2, 1);
    EXPECT_TRUE(spielen());
    EXPECT_EQ(schirm_jetzt(), Schirm::game) << "no dialog was opened";
    EXPECT_EQ(dran, 0);
    int weg = 0;
    for (auto& spalte_ : feld1)
        for (uint8_t v : spalte_) weg += v == 0;
    EXPECT_EQ(weg, 2) << "the computer took one tile";
}

TEST_F(Klicks, AbbruchAbgelehntGehtWeiterBestaetigtLaesstDasSpielWieEsWar) {
    // (243, 181) is the abort area's first pixel.
    los("until game 5000\nwait 100\nclick 243 181\nuntil dialog 1000\nwait 100\nclick 100 133\nwait 200\nclick " +
            zelle(2, 9) + "\nwait 300\nclick 300 190\nuntil dialog 1000\nwait 100\nclick 160 118\nwait 100\n"
            "click 141 133\nwait 100\nclick 170 133\nwait 2000\n",
        0, 0, true);
    EXPECT_FALSE(spielen()) << "the game returns to the menu";
    EXPECT_EQ(feld1[2][9], 0) << "the game went on after the first answer";
    EXPECT_EQ(punkte[0], 2);
    EXPECT_EQ(dran, 1);
    // Music 0 again, repeating.
    std::ifstream f(std::string(ZELMOR_DATEN_DIR) + "/ZEL000.CMF", std::ios::binary);
    std::vector<char> lied((std::istreambuf_iterator<char>(f)), {});
    ASSERT_FALSE(lied.empty());
    EXPECT_EQ(std::memcmp(music, lied.data(), lied.size()), 0);
    EXPECT_EQ(cmfloop, 1);
}

// The turn loop hands the computer's move to the strategy the menu set: here
// the weak one takes +2 against a -4 reply, the strong one, level, the +22.
TEST_F(Klicks, ComputerSpieltDieEingestellteStrategie) {
    for (uint8_t schwach_ : {1, 0}) {
        SCOPED_TRACE(schwach_ ? "weak" : "strong");
        uint8_t f[12][12] = {};
        f[5][1] = 13;
        f[0][1] = 2;
        f[5][3] = 23;
        starten(temp_datei("strategie.txt", "wait 3000\nquit\n"));
        brett(f, 5, 11, 0, 2, 1);
        schwach = schwach_;
        EXPECT_TRUE(spielen());
        EXPECT_EQ(feld1[5][1] == 0, schwach_ == 1);
        EXPECT_EQ(feld1[5][3] == 0, schwach_ == 0);
    }
}

namespace {

// Page 0 each time the script's `state` comes.
std::vector<std::vector<uint8_t>> bilder;
std::string bild_merken() {
    bilder.emplace_back(seite(0), seite(0) + seite_bytes);
    return "\"gesehen\":1";
}

// Whether a picture shows the w x h sprite at (qx, qy) of the sheet at
// (zx, zy): every pixel the sprite draws.
bool zeigt(const std::vector<uint8_t>& bild, int qx, int qy, int w, int h, int zx, int zy) {
    int gemalt = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t p = kit2[(qy + y) * 320 + qx + x];
            if (!p) continue;
            ++gemalt;
            if (bild[(zy + y) * 320 + zx + x] != p) return false;
        }
    return gemalt >= 10;
}

// A frame of the pick animation in sprite row `reihe` on cell (c, r).
bool zeigt_animation(const std::vector<uint8_t>& bild, int reihe, int c, int r) {
    for (int k = 0; k < 7; ++k)
        if (zeigt(bild, 20 * k, reihe, 20, 16, 20 * c + 3, 16 * r + 4)) return true;
    return false;
}

// The game's pointer blinking on cell (c, r) for the computer's move.
bool zeigt_zeiger(const std::vector<uint8_t>& bild, int c, int r) { return zeigt(bild, 0, 191, 9, 9, 20 * c + 13, 16 * r + 12); }

}  // namespace

// A loss shows the first animation, a gain the second, a code-12 tile none:
// the human's pick and the computer's move alike. The computer's move first
// blinks the pointer on its cell, eight frames of 200 ms, from a shown one.
TEST_F(Klicks, ZugZeigtDieAnimationSeinerPunkte) {
    const std::pair<uint8_t, int> faelle[] = {{5, 32}, {13, 48}, {12, -1}};
    for (bool computer : {false, true}) {
        for (auto [code, reihe] : faelle) {
            SCOPED_TRACE(testing::Message() << int(code) << (computer ? ", the computer's move" : ""));
            Volles v;
            v.f[2][7] = code;
            bilder.clear();
            if (!computer) {
                starten(temp_datei("animation.txt", "until game 5000\nwait 100\nclick " + zelle(2, 7) +
                                                        "\nwait 100\nstate\nwait 500\nquit\n"),
                        false, bild_merken);
                brett(v.f, 2, 0, 0, 0, 0);
                EXPECT_TRUE(spielen());
                ASSERT_EQ(bilder.size(), 1u);
            } else {
                starten(temp_datei("animation.txt", "wait 100\nstate\nwait 200\nstate\nwait 1400\nstate\nwait 9000\n"),
                        false, bild_merken);
                std::memcpy(feld1, v.f, sizeof feld1);
                spalte = 2;
                ri = 0;
                atari = 1;
                dran = 2;
                zug_spielen({2, 7});
                delay(200);  // the last picture is taken after the move when it shows nothing
                ASSERT_EQ(bilder.size(), 3u);
                EXPECT_TRUE(zeigt_zeiger(bilder[0], 2, 7));
                EXPECT_FALSE(zeigt_zeiger(bilder[1], 2, 7));
            }
            EXPECT_EQ(feld1[2][7], 0);
            EXPECT_EQ(zeigt_animation(bilder.back(), 32, 2, 7), reihe == 32);
            EXPECT_EQ(zeigt_animation(bilder.back(), 48, 2, 7), reihe == 48);
        }
    }
}

// The question's picture is the frame as it was, less the pointer that
// clicked "ABBRUCH": no frozen copy of it stays on the panel.
TEST_F(Klicks, AbbruchfrageOhneStehengebliebenenZeiger) {
    starten(temp_datei("frage.txt", "until game 5000\nwait 100\nclick 280 190\nuntil dialog 1000\nmove 100 100\n"
                                    "wait 100\nstate\nquit\n"),
            false, bild_merken);
    brett(Volles().f, 2, 0, 0, 0, 0);
    bilder.clear();
    EXPECT_TRUE(spielen());
    ASSERT_EQ(bilder.size(), 1u);
    for (int y = 170; y < 199; ++y)
        for (int x = 243; x < 319; ++x) ASSERT_EQ(bilder[0][y * 320 + x], kit1[y * 320 + x]) << x << "," << y;
}

namespace {

struct Ende {
    const char* name;
    uint8_t code;
    uint8_t computer;
    uint8_t sieger, bild;
};

}  // namespace

// One tile left: player 1 takes it and the next line is empty.
TEST_F(Klicks, SpielendeZeigtDasErgebnis) {
    const Ende faelle[] = {
        {"draw of two players", 12, 0, 255, 0},
        {"draw against the computer", 12, 1, 255, 0},
        {"player 1 beats player 2", 23, 0, 0, 3},
        {"player 1 beats the computer", 23, 1, 0, 2},
    };
    for (const Ende& e : faelle) {
        SCOPED_TRACE(e.name);
        uint8_t f[12][12] = {};
        f[2][5] = e.code;
        starten(temp_datei("ende.txt", "until game 5000\nwait 100\nclick " + zelle(2, 5) +
                                           "\nuntil end 5000\nwait 100\nclick 5 5\nwait 3000\nclick 5 5\nwait 100\n"));
        brett(f, 2, 0, 0, 0, e.computer);
        uint8_t frei = screennr;
        EXPECT_FALSE(spielen());
        EXPECT_EQ(dran, e.sieger);
        EXPECT_EQ(zbild, e.bild);
        EXPECT_EQ(screennr, frei + 1);
        // The final board: the winner's plate, or the frame picture after a draw.
        bool gleich_rahmen = std::memcmp(kit4 + 55 * 320 + 255, kit1 + 55 * 320 + 255, 60) == 0;
        EXPECT_EQ(gleich_rahmen, e.sieger == 255);
        // Portraits on the result picture: first frame, 42 x 43.
        auto bildnis = [](int qx, int qy, int zx) {
            for (int y = 0; y < 43; ++y)
                if (std::memcmp(kit3 + (20 + y) * 320 + zx, kit2 + (qy + y) * 320 + qx, 42)) return false;
            return true;
        };
        if (e.sieger == 0) {
            EXPECT_TRUE(bildnis(0, 96, 20));
        }
        if (e.sieger == 255 && e.computer) {
            EXPECT_TRUE(bildnis(126, 96, 20) && bildnis(0, 96, 82));
        }
        if (e.sieger == 255 && !e.computer) {
            EXPECT_TRUE(bildnis(0, 139, 20) && bildnis(0, 96, 82));
        }
        // The draw text, in colour 0, only after a draw.
        std::vector<uint8_t> rein(kit3, kit3 + seite_bytes);
        load_res(zbild, 3, "ZEL.001", 0);
        bool text = false;
        for (int y = 100; y < 108; ++y)
            for (int x = 40; x < 40 + 19 * 6; ++x) text |= rein[y * 320 + x] != kit3[y * 320 + x];
        EXPECT_EQ(text, e.sieger == 255);
    }
}

TEST_F(Klicks, HintergrundGehtVon8ZurueckAuf2) {
    uint8_t f[12][12] = {};
    f[2][5] = 23;
    for (uint8_t von : {8, 2, 7}) {
        starten(temp_datei("hg.txt", "until game 5000\nwait 100\nclick " + zelle(2, 5) +
                                         "\nuntil end 5000\nwait 100\nclick 5 5\nwait 3000\nclick 5 5\n"));
        brett(f, 2, 0, 0, 0, 0);
        screennr = von;
        spielen();
        EXPECT_EQ(screennr, von == 8 ? 2 : von + 1);
    }
}
