// zelmor_daten DIR [--preview PREVIEWDIR] [--icons ICONDIR]: writes the
// game's data set into DIR and its English edition into DIR/en, the same
// bytes at every run; with --preview also PNG pictures of both (the English
// ones in PREVIEWDIR/en), with --icons the program's icon in every size.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "tools/datensatz.h"
#include "tools/lieder.h"
#include "tools/pcx_schreiben.h"
#include "tools/symbole.h"
#include "tools/vorschau.h"

namespace {

bool schreiben(const std::filesystem::path& pfad, const std::vector<uint8_t>& daten) {
    std::ofstream f(pfad, std::ios::binary);
    f.write(reinterpret_cast<const char*>(daten.data()), std::streamsize(daten.size()));
    return bool(f.flush());
}

int fehler(const char* was, const std::string& wo) {
    std::fprintf(stderr, "zelmor_daten: %s %s\n", was, wo.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    const char* ziel = nullptr;
    const char* vorschau = nullptr;
    const char* symbole = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--preview") == 0 && i + 1 < argc)
            vorschau = argv[++i];
        else if (std::strcmp(argv[i], "--icons") == 0 && i + 1 < argc)
            symbole = argv[++i];
        else if (!ziel && argv[i][0] != '-')
            ziel = argv[i];
        else
            ziel = nullptr, argc = 0;
    }
    if (!ziel) {
        std::fprintf(stderr, "usage: zelmor_daten DIR [--preview PREVIEWDIR] [--icons ICONDIR]\n");
        return 2;
    }
    std::error_code ec;
    for (const Texte* t : ausgaben) {
        const std::string ordner = (std::filesystem::path(ziel) / t->ordner).string();
        std::filesystem::create_directories(ordner, ec);
        const Datensatz d = datensatz_malen(*t);
        for (const Datei& f : dateien(d)) {
            // A picture file whose stream does not fit the game's page cannot be loaded.
            if (f.name.ends_with(".MCP") && pcx_strom(f.daten) > pcx_strom_grenze)
                return fehler("picture stream too long:", f.name);
            if (!schreiben(std::filesystem::path(ordner) / f.name, f.daten))
                return fehler("cannot write", f.name);
        }
        if (!lieder_schreiben(ordner.c_str())) return fehler("cannot write the songs into", ordner);
        if (vorschau) {
            const std::string v = (std::filesystem::path(vorschau) / t->ordner).string();
            std::filesystem::create_directories(v, ec);
            if (!vorschau_schreiben(d, v)) return fehler("cannot write the preview into", v);
        }
        // The icon shows no words: the same for every edition.
        if (symbole && t == ausgaben[0]) {
            std::filesystem::create_directories(symbole, ec);
            if (!symbole_schreiben(d, symbole)) return fehler("cannot write the icons into", symbole);
        }
    }
    return 0;
}
