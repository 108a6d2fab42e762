#include "tools/datensatz.h"

#include <stdexcept>

#include "common/glyphen.h"
#include "tools/abschied.h"
#include "tools/archiv_schreiben.h"
#include "tools/dialog.h"
#include "tools/ergebnisse.h"
#include "tools/farben.h"
#include "tools/hintergruende.h"
#include "tools/menue.h"
#include "tools/pcx_schreiben.h"
#include "tools/rahmen.h"
#include "tools/sprites.h"
#include "tools/titel.h"
#include "tools/vorspann.h"

Datensatz datensatz_malen(const Texte& t) {
    Datensatz d{&t, {}, {}, {}};
    d.zel000.push_back(rahmen_bild(t));
    d.zel000.push_back(sprite_bild(t));
    for (int i = 0; i < hintergrund_anzahl; ++i) d.zel000.push_back(hintergrund_bild(i));
    // Records 9..15 are not used by the game: black, with the shared colours.
    Bild leer;
    grundpalette(leer);
    while (d.zel000.size() < zel000_dialog) d.zel000.push_back(leer);
    d.zel000.push_back(dialog_bild(t));
    for (int i = 0; i < ergebnis_anzahl; ++i) d.zel001.push_back(ergebnis_bild(i, t));
    d.mcp = {{"WEX0.MCP", band_bild(t)},    {"WEX1.MCP", logo1_bild()},
             {"WEX2.MCP", logo2_bild(t)},   {"ZEL003.MCP", titel_bild(t)},
             {"ZEL004.MCP", regeln_bild(t)}, {"ZEL001A.MCP", menue_bild(t)},
             {"ZEL005.MCP", abschied_bild(t)}};
    return d;
}

const Bild& mcp_bild(const Datensatz& d, const std::string& name) {
    for (const auto& m : d.mcp)
        if (m.name == name) return m.bild;
    throw std::out_of_range("no picture file " + name);
}

std::vector<uint8_t> schrift_daten() {
    const uint8_t* g = &glyphen[0][0];
    return {g, g + 256 * 8};
}

std::vector<Datei> dateien(const Datensatz& d) {
    std::vector<Datei> f{{"C_Z88.FNT", schrift_daten()},
                         {"ZEL.000", archiv_daten(d.zel000)},
                         {"ZEL.001", archiv_daten(d.zel001)}};
    for (const auto& m : d.mcp) f.push_back({m.name, pcx_daten(m.bild)});
    return f;
}
