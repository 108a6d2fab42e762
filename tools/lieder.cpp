// Writes the two songs of the data set.
#include <cstdio>
#include <string>

#include "tools/lieder.h"

namespace {

bool datei_schreiben(const std::string& pfad, const std::vector<uint8_t>& daten) {
    FILE* f = std::fopen(pfad.c_str(), "wb");
    if (!f) return false;
    bool gut = std::fwrite(daten.data(), 1, daten.size(), f) == daten.size();
    return std::fclose(f) == 0 && gut;
}

}  // namespace

bool lieder_schreiben(const char* dir) {
    struct Eintrag {
        const char* name;
        Lied (*lied)();
    };
    for (Eintrag e : {Eintrag{"ZEL000.CMF", lied_menuett}, Eintrag{"ZEL001.CMF", lied_spiel}}) {
        std::vector<uint8_t> cmf;
        if (!cmf_bauen(e.lied(), cmf)) {
            std::fprintf(stderr, "%s: the song breaks a rule of the format\n", e.name);
            return false;
        }
        if (!datei_schreiben(std::string(dir) + "/" + e.name, cmf)) {
            std::fprintf(stderr, "%s: cannot write into %s\n", e.name, dir);
            return false;
        }
    }
    return true;
}
