#include <string>

#include "tools/datensatz.h"
#include "tools/farben.h"
#include "tools/schrift.h"
#include "tools/vorschau.h"

namespace {

// The board background the first game shows (record 5).
constexpr int erster_hintergrund = 5;

Bild spiel(const Datensatz& d, int hintergrund = erster_hintergrund) {
    const Bild& s = d.zel000[zel000_sprites];
    Bild b = d.zel000[zel000_rahmen];
    kopieren(d.zel000[size_t(hintergrund)], 0, 0, 242, 200, b, 0, 0);
    kopieren(s, 126, 139, 60, 13, b, 255, 77);
    kopieren(s, 126, 165, 60, 13, b, 255, 125);
    kopieren(s, 0, 96, 41, 42, b, 263, 3);
    kopieren(s, 126, 139, 60, 13, b, 255, 49);
    const int spalte = 4;
    for (int c = 0; c < 12; ++c)
        for (int r = 0; r < 12; ++r) {
            const int code = zufall(c, r, 99) % 28;
            if (code < 1 || code > 23) continue;
            const int sx = 20 * (code % 12), sy = 16 * (code / 12) + (c == spalte ? 0 : 64);
            kopieren(s, sx, sy, 20, 16, b, 3 + 20 * c, 4 + 16 * r);
        }
    linie(b, 3 + 20 * spalte, 4, 3 + 20 * spalte, 194, farbe::hell);
    linie(b, 23 + 20 * spalte, 4, 23 + 20 * spalte, 194, farbe::hell);
    const std::string p1 = "24", p2 = "-16";
    text(b, p1, 307 - 6 * int(p1.size()), 106, 0);
    text(b, p2, 307 - 6 * int(p2.size()), 154, 0);
    kopieren(s, 0, 191, 9, 9, b, 126, 90, true);
    return b;
}

Bild menue(const Datensatz& d) {
    const Bild& s = d.zel000[zel000_sprites];
    Bild b = mcp_bild(d, "ZEL001A.MCP");
    // New board with gaps, against the computer, column first, music on, weak.
    for (int y = 149; y < 152; ++y) linie(b, 33, y, 39, y, farbe::marke);
    for (int y = 123; y < 126; ++y) linie(b, 184, y, 190, y, farbe::marke);
    linie(b, 187, 149, 187, 151, farbe::marke);
    kopieren(s, 187, 149, 35, 8, b, 221, 147, true);
    linie(b, 187, 162, 187, 164, farbe::marke);
    kopieren(s, 187, 176, 35, 8, b, 221, 160, true);
    kopieren(s, 187, 167, 35, 8, b, 49, 173, true);
    kopieren(s, 0, 191, 9, 9, b, 60, 150, true);
    return b;
}

// Text as the game writes it: every glyph with its full advance, no
// punctuation leaning against the letter before it.
void wie_das_spiel(Bild& b, const char* t, int x, int y, uint8_t f) {
    for (; *t; ++t) {
        if (*t != ' ') text(b, std::string(1, *t), x, y, f);
        x += *t == ' ' ? 3 : 6;
    }
}

// A dialog box (0 abort, 87 quit) over a screen, the computer's portrait in it.
Bild frage(const Datensatz& d, Bild b, int kasten, int bildnr) {
    kopieren(d.zel000[zel000_dialog], 0, kasten, 203, 86, b, 40, 60);
    kopieren(d.zel000[zel000_sprites], 126 + 42 * bildnr, 96, 41, 42, b, 47, 66);
    return b;
}

Bild ende(const Datensatz& d, int zbild) {
    Bild b = spiel(d);
    Bild e = d.zel001[zbild];
    const Bild& s = d.zel000[zel000_sprites];
    if (zbild == 0) {
        kopieren(s, 126, 96, 42, 43, e, 20, 20);
        kopieren(s, 0, 96, 42, 43, e, 82, 20);
        wie_das_spiel(e, d.texte->keiner_gewinnt, 40, 100, 0);
    } else {
        const int quelle[][2] = {{0, 0}, {126, 96}, {0, 96}, {0, 96}, {0, 139}};
        kopieren(s, quelle[zbild][0], quelle[zbild][1], 42, 43, e, 20, 20);
    }
    kopieren(e, 10, 9, 227, 181, b, 10, 10);
    wie_das_spiel(b, d.texte->klick, 270, 172, farbe::hell);
    return b;
}

// The second logo once the piece of "WEX0.MCP" has risen onto it.
Bild zweites_logo(const Datensatz& d) {
    Bild b = mcp_bild(d, "WEX2.MCP");
    kopieren(mcp_bild(d, "WEX0.MCP"), 0, 155, 100, 16, b, 135, 131, true);
    return b;
}

}  // namespace

bool vorschau_schreiben(const Datensatz& d, const std::string& ordner) {
    const auto& brett = d.zel000[erster_hintergrund].farben;
    const auto& menu_farben = mcp_bild(d, "ZEL001A.MCP").farben;
    bool gut = true;
    auto png = [&](const std::string& name, const Bild& b, const std::array<uint8_t, 768>& p,
                   int faktor = 1) { gut = vorschau_png(ordner + "/" + name, b, p, faktor) && gut; };
    png("zel000_00_rahmen.png", d.zel000[0], brett);
    png("zel000_01_sprites.png", d.zel000[1], brett);
    png("zel000_01_sprites_gross.png", d.zel000[1], brett, 4);
    for (int i = 2; i <= 8; ++i) {
        const std::string nr = std::to_string(i);
        png("zel000_0" + nr + "_brett.png", d.zel000[i], d.zel000[i].farben);
        png("schirm_spiel_brett_" + nr + ".png", spiel(d, i), d.zel000[i].farben);
    }
    png("zel000_16_dialog_menue.png", d.zel000[16], menu_farben);
    png("zel000_16_dialog_brett.png", d.zel000[16], brett);
    for (int i = 0; i < int(d.zel001.size()); ++i) {
        png("zel001_0" + std::to_string(i) + "_ergebnis.png", d.zel001[i], brett);
        png("schirm_ende_" + std::to_string(i) + ".png", ende(d, i), brett);
    }
    // The intro shows WEX2 and ZEL004 with the palette loaded before them.
    for (const auto& m : d.mcp) {
        const std::string palette_von = m.name == "WEX2.MCP"     ? "WEX0.MCP"
                                        : m.name == "ZEL004.MCP" ? "ZEL003.MCP"
                                                                 : m.name;
        png(m.name.substr(0, m.name.find('.')) + ".png", m.bild, mcp_bild(d, palette_von).farben);
    }
    png("schirm_vorspann.png", zweites_logo(d), mcp_bild(d, "WEX0.MCP").farben);
    png("schirm_spiel.png", spiel(d), brett);
    png("schirm_menue.png", menue(d), menu_farben);
    png("schirm_beenden.png", frage(d, menue(d), 87, 1), menu_farben);
    png("schirm_abbrechen.png", frage(d, spiel(d), 0, 0), brett);
    return gut;
}
