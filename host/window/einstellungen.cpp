#include "host/window/einstellungen.h"

#include <fcntl.h>
#include <ini.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "host/audio/lautstaerke.h"
#include "host/zahl.h"
#include "pc/video.h"

namespace {

std::string pfad;
Einstellungen stand;
bool geladen = false, fenster_gesehen = false;

bool ganzzahl(const char* s, int von, int bis, std::optional<int>& ziel) {
    auto wert = zahl_lesen(s, von, bis);
    if (wert) ziel = int(*wert);
    return wert.has_value();
}

bool jein(const char* s, std::optional<bool>& ziel) {
    for (const char* ja : {"yes", "true", "on", "1"})
        if (strcasecmp(s, ja) == 0) return ziel = true, true;
    for (const char* nein : {"no", "false", "off", "0"})
        if (strcasecmp(s, nein) == 0) return ziel = false, true;
    return false;
}

// inih calls this for every name = value; 0 marks the line as not understood.
int eintrag(void* nutzer, const char* abschnitt, const char* name, const char* wert) {
    Einstellungen& e = *static_cast<Einstellungen*>(nutzer);
    std::string a = abschnitt, n = name;
    if (a == "window") {
        if (n == "width") return ganzzahl(wert, vga_breite, 16384, e.breite);
        if (n == "height") return ganzzahl(wert, vga_hoehe, 16384, e.hoehe);
        if (n == "x") return ganzzahl(wert, -65536, 65536, e.x);
        if (n == "y") return ganzzahl(wert, -65536, 65536, e.y);
        if (n == "fullscreen") return jein(wert, e.vollbild);
        if (n == "renderer") {
            e.renderer = renderer_namens(wert);
            return e.renderer.has_value();
        }
    } else if (a == "sound" && n == "volume") {
        return ganzzahl(wert, 0, 100, e.lautstaerke);
    } else if (a == "game" && n == "language") {
        e.sprache = sprache_namens(wert);
        return e.sprache.has_value();
    }
    return 0;
}

std::string inhalt(const Einstellungen& e) {
    std::string s = "; ZELMOR's settings, written when the program ends.\n[window]\n";
    auto zahl = [&](const char* n, const std::optional<int>& w) {
        if (w) s += std::string(n) + " = " + std::to_string(*w) + "\n";
    };
    zahl("width", e.breite);
    zahl("height", e.hoehe);
    zahl("x", e.x);
    zahl("y", e.y);
    if (e.vollbild) s += std::string("fullscreen = ") + (*e.vollbild ? "yes" : "no") + "\n";
    if (e.renderer) s += std::string("renderer = ") + renderer_wort(*e.renderer) + "\n";
    s += "[sound]\n";
    zahl("volume", e.lautstaerke);
    if (e.sprache) s += std::string("[game]\nlanguage = ") + sprache_wort(*e.sprache) + "\n";
    return s;
}

std::string fehlertext(const std::string& was, const std::string& p) {
    return "cannot " + was + " the settings " + p + " (" + std::strerror(errno) + ")";
}

}  // namespace

std::string einstellungen_pfad() {
    // A relative XDG_CONFIG_HOME is ignored, as desktops do; then ~/.config.
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/zelmor/zelmor.ini";
    const char* heim = std::getenv("HOME");
    if (!heim || heim[0] != '/') {
        const passwd* pw = getpwuid(getuid());
        heim = pw ? pw->pw_dir : nullptr;
    }
    if (!heim || heim[0] != '/') return "";
    return std::string(heim) + "/.config/zelmor/zelmor.ini";
}

std::string einstellungen_lesen(const std::string& p, Einstellungen& e) {
    std::FILE* f = std::fopen(p.c_str(), "r");
    if (!f) return errno == ENOENT ? "" : fehlertext("read", p);
    int zeile = ini_parse_file(f, eintrag, &e);
    bool gelesen = !std::ferror(f);
    std::fclose(f);
    if (!gelesen) return fehlertext("read", p);
    if (zeile > 0) return p + " line " + std::to_string(zeile) + ": not understood; such lines are skipped";
    return "";
}

std::string einstellungen_schreiben(const std::string& p, const Einstellungen& e) {
    // A link (a dotfiles folder, say) stays a link: its target is replaced.
    std::string ziel = p;
    if (char* echt = realpath(p.c_str(), nullptr)) {
        ziel = echt;
        std::free(echt);
    }
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(ziel).parent_path(), ec);
    std::string temp = ziel + ".XXXXXX";
    int fd = mkstemp(temp.data());
    if (fd < 0) return fehlertext("write", p);
    std::string s = inhalt(e);
    bool ok = write(fd, s.data(), s.size()) == ssize_t(s.size()) && fsync(fd) == 0;
    ok = close(fd) == 0 && ok;
    if (ok && std::rename(temp.c_str(), ziel.c_str()) == 0) return "";
    std::string w = fehlertext("write", p);
    unlink(temp.c_str());
    return w;
}

std::optional<Sprache> einstellungen_sprache() {
    Einstellungen e;
    const std::string p = einstellungen_pfad();
    if (!p.empty()) einstellungen_lesen(p, e);
    return e.sprache;
}

void einstellungen_laden(Optionen& o) {
    geladen = true;
    fenster_gesehen = false;
    stand = {};
    pfad = einstellungen_pfad();
    if (pfad.empty()) {
        std::fprintf(stderr, "zelmor: no home folder, so the settings are not kept\n");
        return;
    }
    std::string w = einstellungen_lesen(pfad, stand);
    if (!w.empty()) std::fprintf(stderr, "zelmor: %s\n", w.c_str());
    if (!o.scale_gegeben && stand.breite && stand.hoehe) {
        o.fenster_breite = stand.breite;
        o.fenster_hoehe = stand.hoehe;
    }
    if (stand.x && stand.y) {
        o.fenster_x = stand.x;
        o.fenster_y = stand.y;
    }
    if (!o.fullscreen && stand.vollbild) o.fullscreen = *stand.vollbild;
    if (!o.volume) o.volume = stand.lautstaerke;
    if (!o.renderer) o.renderer = stand.renderer;
    stand.renderer = o.renderer;
}

void einstellungen_fenster(bool vollbild, int x, int y, int breite, int hoehe) {
    fenster_gesehen = true;
    stand.vollbild = vollbild;
    if (vollbild) return;
    stand.x = x;
    stand.y = y;
    stand.breite = breite;
    stand.hoehe = hoehe;
}

void einstellungen_sichern() {
    if (!geladen || !fenster_gesehen || pfad.empty()) return;
    geladen = false;
    stand.lautstaerke = lautstaerke();
    std::string w = einstellungen_schreiben(pfad, stand);
    if (!w.empty()) std::fprintf(stderr, "zelmor: %s\n", w.c_str());
}
