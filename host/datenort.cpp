#include "host/datenort.h"

#include <strings.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "host/spielkunde.h"
#include "pc/dateien.h"
#include "pc/ende.h"

namespace fs = std::filesystem;

namespace {

// Names match without regard to case, as on DOS.
bool haelt_daten(const fs::path& ordner, const char* kennzeichen) {
    std::error_code ec;
    for (fs::directory_iterator i(ordner, ec), ende; !ec && i != ende; i.increment(ec))
        if (strcasecmp(i->path().filename().c_str(), kennzeichen) == 0 && i->is_regular_file(ec))
            return true;
    return false;
}

// The folder of the program itself, however it was started.
fs::path programmordner() {
    std::error_code ec;
    const fs::path p = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : p.parent_path();
}

// The German set's folder ("." the start folder), or "" when none holds it.
std::string grundort(const char* kennzeichen) {
    std::vector<std::string> gesucht;
    if (const char* umgebung = std::getenv("ZELMOR_DATA"); umgebung && *umgebung) {
        if (haelt_daten(umgebung, kennzeichen)) return umgebung;
        std::fprintf(stderr, "zelmor: ZELMOR_DATA=%s holds no game data, looking elsewhere\n", umgebung);
        gesucht.push_back(umgebung);
    }
    if (const fs::path hier = programmordner(); !hier.empty())
        for (const char* neben : {ZELMOR_DATEN_BEI_PROGRAMM, "data"}) {
            const fs::path ort = (hier / neben).lexically_normal();
            if (haelt_daten(ort, kennzeichen)) return ort;
            gesucht.push_back(ort);
        }
    if (haelt_daten(".", kennzeichen)) return ".";
    std::string liste;
    for (const std::string& ort : gesucht) liste += ort + ", ";
    std::fprintf(stderr, "zelmor: no game data (%s) in %sor the start folder; use --data DIR\n", kennzeichen,
                 liste.c_str());
    return "";
}

}  // namespace

std::string datenort(const std::string& gegeben, const char* kennzeichen, const std::string& unterordner) {
    std::error_code ec;
    // A data set given whole brings its editions; any other folder is taken as it is.
    if (!gegeben.empty())
        return !unterordner.empty() && fs::is_directory(fs::path(gegeben) / unterordner, ec)
                   ? (fs::path(gegeben) / unterordner).string()
                   : gegeben;
    const std::string grund = grundort(kennzeichen);
    if (grund.empty()) return "";
    if (unterordner.empty()) return grund == "." ? "" : grund;
    const fs::path ort = grund == "." ? fs::path(unterordner) : fs::path(grund) / unterordner;
    if (fs::is_directory(ort, ec)) return ort;
    std::fprintf(stderr, "zelmor: no folder %s for the chosen language's data set; staying in the start folder\n",
                 ort.c_str());
    return "";
}

namespace {

// A folder with none of the game's files is most likely the wrong one; an
// edition's own folder must hold them all.
void daten_pruefen(const std::string& ordner, bool ganz) {
    const auto dateien = spielkunde().dateien;
    if (dateien.empty()) return;
    std::string fehlen;
    size_t da = 0;
    for (const char* n : dateien)
        if (std::FILE* f = dos_oeffnen(n)) {
            std::fclose(f);
            ++da;
        } else {
            fehlen += std::string(fehlen.empty() ? "" : ", ") + n;
        }
    if (da == 0)
        std::fprintf(stderr, "zelmor: %s holds none of the game's files (%s, %s, ...); running without them\n",
                     ordner.c_str(), dateien[0], spielkunde().kennzeichen);
    else if (ganz && !fehlen.empty())
        std::fprintf(stderr, "zelmor: %s lacks %s; running without them\n", ordner.c_str(), fehlen.c_str());
}

}  // namespace

void datenort_betreten(Optionen& o) {
    // Another edition's data set is a folder of its own beside the German one.
    const std::string ausgabe = *o.sprache == Sprache::de ? "" : sprache_wort(*o.sprache);
    const std::string gegeben = o.data;
    o.data = datenort(gegeben, spielkunde().kennzeichen, ausgabe);
    if (o.data.empty()) return;
    if (chdir(o.data.c_str()) != 0) {
        std::fprintf(stderr, "zelmor: cannot change to data directory %s: %s\n", o.data.c_str(),
                     std::strerror(errno));
        throw ProgrammEnde{2};
    }
    daten_pruefen(o.data, !ausgabe.empty() && o.data != gegeben);
}
