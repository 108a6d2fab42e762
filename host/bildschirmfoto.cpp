#include "host/bildschirmfoto.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "common/png.h"
#include "host/textbild.h"
#include "pc/video.h"

namespace {

std::string ordner;

bool als_png(const char* datei) {
    if (!grafikmodus()) return textbild_als_png(datei);
    static uint32_t pixel[vga_bytes];
    bild_umwandeln(pixel);
    return png_schreiben(datei, vga_breite, vga_hoehe, pixel);
}

}  // namespace

void fotoordner_setzen(const std::string& o) { ordner = o; }
const std::string& fotoordner() { return ordner; }
std::string fotopfad(const std::string& name) { return (std::filesystem::path(ordner) / name).string(); }

bool dateiname_gut(const std::string& n) {
    if (n.empty() || n.find_first_not_of('.') == std::string::npos) return false;
    for (char c : n)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.')) return false;
    return true;
}

bool bild_speichern(const std::string& name) {
    if (!dateiname_gut(name)) {
        std::fprintf(stderr, "zelmor: not a plain file name: %s\n", name.c_str());
        return false;
    }
    if (ordner.empty()) {
        std::fprintf(stderr, "zelmor: cannot write %s: the folder the program started in is gone\n", name.c_str());
        return false;
    }
    std::string pfad = fotopfad(name);
    if (!als_png(pfad.c_str())) {
        std::fprintf(stderr, "zelmor: cannot write %s: %s\n", pfad.c_str(), std::strerror(errno));
        return false;
    }
    return true;
}
