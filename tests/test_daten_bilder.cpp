// What the data set's pictures must hold for the game: free places where
// the game draws, the sprite sheet's parts, the font, the colour split of
// the farewell picture.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "common/dac.h"
#include "common/glyphen.h"
#include "test_daten.h"
#include "tools/abschied.h"
#include "tools/farben.h"
#include "tools/schrift.h"

namespace {

using Palette = std::array<uint8_t, 768>;

const Bild& sprites() { return datensatz().zel000[zel000_sprites]; }
const Bild& menue() { return mcp_bild(datensatz(), "ZEL001A.MCP"); }
const Palette& brett() { return datensatz().zel000[5].farben; }  // the first game's board

// The one colour of a rectangle, or -1 when it holds several.
int einheitlich(const Bild& b, int x, int y, int breit, int hoch) {
    const uint8_t f = lesen(b, x, y);
    for (int v = y; v < y + hoch; ++v)
        for (int u = x; u < x + breit; ++u)
            if (lesen(b, u, v) != f) return -1;
    return f;
}

std::vector<uint8_t> ausschnitt(const Bild& b, int x, int y, int breit, int hoch) {
    std::vector<uint8_t> a;
    for (int v = y; v < y + hoch; ++v)
        for (int u = x; u < x + breit; ++u) a.push_back(lesen(b, u, v));
    return a;
}

// Mean over a rectangle of a colour channel (0 red, 1 green, 2 blue) or,
// with kanal 3, of the brightness.
double mittel(const Bild& b, const Palette& p, int x, int y, int breit, int hoch, int kanal) {
    double s = 0;
    for (uint8_t f : ausschnitt(b, x, y, breit, hoch)) s += kanal < 3 ? p[3 * f + kanal] : helligkeit(p, f);
    return s / (breit * hoch);
}

bool enthaelt(const std::vector<uint8_t>& a, uint8_t f) { return std::find(a.begin(), a.end(), f) != a.end(); }

// Relative luminance of palette entry i as the window shows it (sRGB).
double leuchtdichte(const Palette& p, uint8_t i) {
    double l = 0;
    const double gewicht[3] = {0.2126, 0.7152, 0.0722};
    for (int k = 0; k < 3; ++k) {
        const double c = dac_8bit(p[3 * i + k]) / 255.0;
        l += gewicht[k] * (c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
    }
    return l;
}

// The columns of a picture that hold a pixel of colour von..bis in rows y0..y1.
std::vector<int> spalten_mit(const Bild& b, uint8_t von, uint8_t bis, int y0, int y1) {
    std::vector<int> s;
    for (int x = 0; x < bild_breite; ++x)
        for (int y = y0; y <= y1; ++y)
            if (lesen(b, x, y) >= von && lesen(b, x, y) <= bis) {
                s.push_back(x);
                break;
            }
    return s;
}

// The widest run of empty columns between two of these columns, and where it ends.
std::pair<int, int> groesste_luecke(const std::vector<int>& spalten) {
    std::pair<int, int> l{0, 0};
    for (size_t i = 1; i < spalten.size(); ++i)
        if (spalten[i] - spalten[i - 1] - 1 > l.first) l = {spalten[i] - spalten[i - 1] - 1, spalten[i]};
    return l;
}

}  // namespace

TEST(DatenBilder, StellenDieDasSpielBemaltSindFrei) {
    for (const Texte* t : ausgaben) {
        SCOPED_TRACE(t->ordner);
        const Datensatz& d = datensatz(*t);
        const Bild& menue = mcp_bild(d, "ZEL001A.MCP");
        struct Platz {
            const char* was;
            const Bild& bild;
            int x, y, breit, hoch;
        };
        const Platz plaetze[] = {
            {"menu label: direction", menue, 221, 147, 35, 8},
            {"menu label: music", menue, 221, 160, 35, 8},
            {"menu label: strategy", menue, 49, 173, 35, 8},
            {"abort dialog portrait", d.zel000[zel000_dialog], 7, 6, 41, 42},
            {"quit dialog portrait", d.zel000[zel000_dialog], 7, 93, 41, 42},
            {"draw: first portrait", d.zel001[0], 20, 20, 42, 43},
            {"draw: second portrait", d.zel001[0], 82, 20, 42, 43},
            {"draw: text line", d.zel001[0], 40, 99, 112, 10},
        };
        for (const Platz& p : plaetze) EXPECT_GE(einheitlich(p.bild, p.x, p.y, p.breit, p.hoch), 0) << p.was;
        for (size_t z = 1; z < d.zel001.size(); ++z)
            EXPECT_GE(einheitlich(d.zel001[z], 20, 20, 42, 43), 0) << "result " << z;
        EXPECT_GT(mittel(d.zel001[0], brett(), 40, 99, 112, 10, 3), 140) << "black text needs a light place";
        EXPECT_GT(mittel(d.zel000[zel000_rahmen], brett(), 282, 105, 26, 10, 3), 140) << "score 1";
        EXPECT_GT(mittel(d.zel000[zel000_rahmen], brett(), 282, 153, 26, 10, 3), 140) << "score 2";
    }
}

TEST(DatenBilder, MenumarkenAufDunklenKaestchenUndNurDerTitelKreist) {
    const Bild& m = menue();
    // Insides of the click boxes that get bars and marks: one dark colour
    // against which colour 233 stands out.
    const int boxen[][2] = {{32, 121}, {32, 134}, {32, 147}, {183, 121}, {183, 134}, {183, 147}, {183, 160}};
    for (const auto& b : boxen) {
        EXPECT_EQ(einheitlich(m, b[0], b[1], 9, 6), farbe::led_dunkel) << b[0] << "," << b[1];
    }
    EXPECT_EQ(einheitlich(m, 221, 147, 35, 8), farbe::led_dunkel);
    EXPECT_GT(helligkeit(m.farben, farbe::marke) - helligkeit(m.farben, farbe::led_dunkel), 80);
    EXPECT_GT(helligkeit(m.farben, farbe::hell), 140);
    int im_titel = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x) {
            const uint8_t f = lesen(m, x, y);
            if (f < farbe::ring || f >= farbe::geteilt) continue;
            ASSERT_LT(y, 100) << "a cycling colour outside the title at " << x << "," << y;
            ++im_titel;
        }
    EXPECT_GT(im_titel, 4000);
}

TEST(DatenBilder, SteineDeckendBeziffertUndNachVorzeichenGefaerbt) {
    const Bild& s = sprites();
    std::set<std::string> gesehen;  // pixels as bytes
    for (int code = 1; code <= 23; ++code)
        for (bool licht : {false, true}) {
            SCOPED_TRACE("code " + std::to_string(code) + (licht ? " lit" : ""));
            const int x = 20 * (code % 12), y = 16 * (code / 12) + (licht ? 0 : 64);
            const auto pixel = ausschnitt(s, x, y, 20, 16);
            EXPECT_FALSE(enthaelt(pixel, 0)) << "tiles are copied opaque";
            EXPECT_TRUE(gesehen.insert(std::string(pixel.begin(), pixel.end())).second) << "each tile looks different";
            const double rot = mittel(s, brett(), x + 1, y + 1, 17, 13, 0);
            const double gruen = mittel(s, brett(), x + 1, y + 1, 17, 13, 1);
            if (code < 12) {
                EXPECT_GT(rot, gruen + 8);
            } else if (code > 12) {
                EXPECT_GT(gruen, rot + 8);
            }
            if (licht) {  // the marker's line stands out brightly
                EXPECT_GT(mittel(s, brett(), x, y, 19, 15, 3), mittel(s, brett(), x, y + 64, 19, 15, 3) + 25);
            }
        }
}

TEST(DatenBilder, SpritesAufDurchsichtigerFarbeUndBewegteBilder) {
    const Bild& s = sprites();
    for (int reihe : {32, 48})
        for (int k = 0; k < 7; ++k) {
            const auto bild = ausschnitt(s, 20 * k, reihe, 20, 16);
            EXPECT_EQ(lesen(s, 20 * k, reihe), 0) << "corner of frame " << k << " at row " << reihe;
            EXPECT_TRUE(std::any_of(bild.begin(), bild.end(), [](uint8_t f) { return f; }));
            if (k) {
                EXPECT_NE(bild, ausschnitt(s, 20 * (k - 1), reihe, 20, 16));
            }
        }
    // Pointer: its point at the top left, colour 0 around it.
    EXPECT_NE(lesen(s, 0, 191), 0);
    EXPECT_EQ(lesen(s, 8, 0 + 191), 0);
    EXPECT_EQ(lesen(s, 8, 199), 0);
    // Labels: colour 0 around the lettering, nothing in the rows between.
    for (const Texte* t : ausgaben)
        for (int i = 0; i < 6; ++i) {
            const Bild& e = datensatz(*t).zel000[zel000_sprites];
            const auto etikett = ausschnitt(e, 187, 140 + 9 * i, 35, 8);
            EXPECT_TRUE(enthaelt(etikett, 0) && enthaelt(etikett, farbe::marke)) << t->ordner << " label " << i;
            EXPECT_EQ(einheitlich(e, 187, 148 + 9 * i, 35, 1), 0);
        }
    // Portraits: opaque, three different frames for each side.
    for (auto [x, y] : {std::pair{0, 96}, {0, 139}, {126, 96}}) {
        std::set<std::string> bilder;
        for (int k = 0; k < 3; ++k) {
            const auto p = ausschnitt(s, x + 42 * k, y, 41, 42);
            EXPECT_FALSE(enthaelt(p, 0));
            bilder.insert(std::string(p.begin(), p.end()));
        }
        EXPECT_EQ(bilder.size(), 3u) << x << "," << y;
    }
}

TEST(DatenBilder, DialogknoepfeFuellenIhreKlickflaechen) {
    for (const Texte* t : ausgaben) {
        SCOPED_TRACE(t->ordner);
        const Bild& d = datensatz(*t).zel000[zel000_dialog];
        for (int oben : {0, 87})
            for (int links : {42, 103}) {
                // A dark outline exactly on the area's edge, a face inside.
                EXPECT_EQ(einheitlich(d, links, oben + 68, 58, 1), farbe::stahl);
                EXPECT_EQ(einheitlich(d, links, oben + 79, 58, 1), farbe::stahl);
                EXPECT_EQ(einheitlich(d, links, oben + 68, 1, 12), farbe::stahl);
                EXPECT_EQ(einheitlich(d, links + 57, oben + 68, 1, 12), farbe::stahl);
                EXPECT_NE(lesen(d, links + 2, oben + 70), farbe::stahl);
            }
    }
}

TEST(DatenBilder, LeereFelderSindDunkleMuldenInJedemHintergrund) {
    for (int n = 0; n < 7; ++n) {
        const Bild& b = datensatz().zel000[size_t(zel000_hintergrund + n)];
        double hohl = 0;
        for (int c = 0; c < 12; ++c)
            for (int r = 0; r < 12; ++r) {
                const int x = 3 + 20 * c, y = 4 + 16 * r;
                EXPECT_EQ(einheitlich(b, x + 19, y, 1, 16), farbe::stahl) << "grid line, background " << n;
                EXPECT_EQ(einheitlich(b, x, y + 15, 20, 1), farbe::stahl) << "grid line, background " << n;
                hohl += mittel(b, b.farben, x + 2, y + 2, 15, 11, 3) / 144;
            }
        const double rand = mittel(b, b.farben, 0, 197, 242, 3, 3);  // the material below the board
        EXPECT_LT(hohl, rand * 0.75) << "background " << n;
    }
}

TEST(DatenBilder, AbschiedVordergrundUeberDenSternenHimmelDarunter) {
    const Bild& b = mcp_bild(datensatz(), "ZEL005.MCP");
    int vorne = 0;
    for (uint8_t f : b.pix) {
        if (f >= abschied_vorne)
            ++vorne;
        else  // the stars wipe these: only a dark sky may use them
            ASSERT_LE(helligkeit(b.farben, f), 24) << int(f);
    }
    EXPECT_GT(vorne, bild_breite * bild_hoehe * 15 / 100);
    EXPECT_LT(vorne, bild_breite * bild_hoehe * 60 / 100);
    for (int g = 1; g < 16; ++g) EXPECT_GT(helligkeit(b.farben, uint8_t(g)), helligkeit(b.farben, uint8_t(g - 1)));
}

TEST(DatenBilder, ZeichenSindVerschiedenUndInFuenfSpalten) {
    std::vector<int> codes{129, 132, 142, 148, 153, 154, 225};
    for (int c = 33; c < 127; ++c) codes.push_back(c);
    std::set<std::string> formen;
    for (int c : codes) {
        const std::vector<uint8_t> g(glyphen[c], glyphen[c] + 8);
        EXPECT_TRUE(std::any_of(g.begin(), g.end(), [](uint8_t r) { return r; })) << c;
        EXPECT_TRUE(std::none_of(g.begin(), g.end(), [](uint8_t r) { return r & 0xE0; })) << c;
        EXPECT_TRUE(formen.insert(std::string(g.begin(), g.end())).second) << "glyph " << c << " repeats another";
    }
    EXPECT_TRUE(std::all_of(glyphen[int{' '}], glyphen[int{' '}] + 8, [](uint8_t r) { return r == 0; }));
}

TEST(DatenBilder, RahmenDerLeuchtendenLinieHebtSichAufJedemBrettAb) {
    // The game draws the marker's line in colour 255 over the board. Against
    // every colour a board background shows (its left 242 columns reach the
    // screen) it keeps the 3 : 1 contrast that WCAG asks of graphics one must
    // see, so the line stands out on the light boards as on the dark ones.
    for (int n = 0; n < 7; ++n) {
        const Bild& b = datensatz().zel000[size_t(zel000_hintergrund + n)];
        const double rahmen = leuchtdichte(b.farben, 255);
        double schwaechster = 99;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 242; ++x) {
                const double l = leuchtdichte(b.farben, lesen(b, x, y));
                schwaechster = std::min(schwaechster, (std::max(l, rahmen) + 0.05) / (std::min(l, rahmen) + 0.05));
            }
        EXPECT_GE(schwaechster, 3.0) << "background " << zel000_hintergrund + n;
    }
}

TEST(DatenBilder, PlusDerGruenenSteineIstDasFuenfMalFuenfDerSchrift) {
    // At 320 x 200 a sign of three pixels reads as a dot.
    const Bild& s = sprites();
    for (int code = 13; code <= 23; ++code)
        for (bool licht : {false, true}) {
            SCOPED_TRACE("code " + std::to_string(code) + (licht ? " lit" : ""));
            const int x0 = 20 * (code % 12), y0 = 16 * (code / 12) + (licht ? 0 : 64);
            const uint8_t ziffer = licht ? farbe::gruen : uint8_t(farbe::creme + 6);
            auto an = [&](int x, int y) { return lesen(s, x0 + x, y0 + y) == ziffer; };
            int links = 19, mitte = -1;  // the sign's left tip
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 19; ++x)
                    if (an(x, y) && x < links) links = x, mitte = y;
            ASSERT_GE(mitte, 2);
            for (int v = -3; v <= 3; ++v)
                for (int u = 0; u <= 5; ++u) {
                    const bool plus = (v == 0 && u < 5) || (u == 2 && std::abs(v) <= 2);
                    EXPECT_EQ(an(links + u, mitte + v), plus) << u << "," << v;
                }
        }
}

TEST(DatenBilder, VorspannzeileStehtAlsEineZeileDerSchrift) {
    for (const Texte* t : ausgaben) {
        SCOPED_TRACE(t->ordner);
        // "PRÄSENTIEREN" rises from the picture file's piece (0, 155), 100 x 16,
        // onto the second logo, see-through, until it stands at (135, 131); with
        // "SPIELE" there it must read as one line: the same rows, and the word
        // gap the font gives the phrase.
        const Datensatz& d = datensatz(*t);
        const Bild& stueck = mcp_bild(d, "WEX0.MCP");
        Bild schirm = mcp_bild(d, "WEX2.MCP");
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 100; ++x)
                if (const uint8_t f = lesen(stueck, x, 155 + y)) {
                    ASSERT_EQ(lesen(schirm, 135 + x, 131 + y), 0) << "the piece lands on free ground";
                    punkt(schirm, 135 + x, 131 + y, f);
                }
        auto gold = [&](int x0, int x1, int y0, int y1) {  // the letters, not their outline
            std::set<int> zeilen;
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x)
                    if (lesen(schirm, x, y) >= farbe::gold && lesen(schirm, x, y) < farbe::gold + 8) zeilen.insert(y);
            return zeilen;
        };
        const std::vector<int> spalten = spalten_mit(schirm, farbe::gold, farbe::gold + 7, 125, 150);
        ASSERT_FALSE(spalten.empty());
        const auto [luecke, wo] = groesste_luecke(spalten);
        EXPECT_EQ(gold(0, wo - 1, 125, 150), gold(wo, 319, 125, 150)) << "the same rows";

        Bild satz;  // the phrase as the font sets it
        text(satz, cp437(t->vorne) + " " + cp437(t->hinten), 0, 0, 1);
        EXPECT_EQ(luecke, groesste_luecke(spalten_mit(satz, 1, 1, 0, 7)).first);
        EXPECT_NEAR((spalten.front() + spalten.back()) / 2.0, 159.5, 1.0) << "centred under the logo";
    }
}
