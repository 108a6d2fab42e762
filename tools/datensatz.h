#pragma once
// The whole data set but the songs: every picture as drawn, and the files
// the game reads, byte for byte.
#include <string>
#include <vector>

#include "tools/bild.h"
#include "tools/texte.h"

struct Bilddatei {
    std::string name;
    Bild bild;
};

struct Datensatz {
    const Texte* texte;          // the edition
    std::vector<Bild> zel000;    // records 0..16
    std::vector<Bild> zel001;    // records 0..4
    std::vector<Bilddatei> mcp;  // the seven picture files
};

inline constexpr int zel000_rahmen = 0, zel000_sprites = 1, zel000_hintergrund = 2,
                     zel000_dialog = 16;

Datensatz datensatz_malen(const Texte& t);
const Bild& mcp_bild(const Datensatz& d, const std::string& name);

struct Datei {
    std::string name;
    std::vector<uint8_t> daten;
};
std::vector<Datei> dateien(const Datensatz& d);

// The font file: the 256 glyphs' 2048 bytes.
std::vector<uint8_t> schrift_daten();
