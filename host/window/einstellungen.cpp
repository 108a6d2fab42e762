#include "host/window/einstellungen.h"

#include <fcntl.h>
#include <ini.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "host/audio/lautstaerke.h"
#include "host/zahl.h"
#include "pc/video.h"

namespace {

std::string pfad;
// As read; what the player changed in the window since it opened is laid
// over it at the end. The command line's choices are not kept.
Einstellungen gelesen;
Einstellungen anfang, jetzt;  // the window (and the volume) as it opened, and as it is
bool geladen = false, fenster_gesehen = false;

constexpr size_t genannte_zeilen = 10;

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

bool verstanden(Einstellungen& e, const std::string& a, const std::string& n, const char* wert) {
    if (a == "window") {
        if (n == "width") return ganzzahl(wert, vga_breite, 16384, e.breite);
        if (n == "height") return ganzzahl(wert, vga_hoehe, 16384, e.hoehe);
        if (n == "x") return ganzzahl(wert, -65536, 65536, e.x);
        if (n == "y") return ganzzahl(wert, -65536, 65536, e.y);
        if (n == "fullscreen") return jein(wert, e.vollbild);
        // Written by earlier versions; the renderer is chosen for a run only.
        if (n == "renderer") return true;
    } else if (a == "sound" && n == "volume") {
        return ganzzahl(wert, 0, 100, e.lautstaerke);
    } else if (a == "game" && n == "language") {
        e.sprache = sprache_namens(wert);
        return e.sprache.has_value();
    }
    return false;
}

// Reads the file line by line for inih, and notes each line it does not
// understand: a setting the handler refused, or a line that is neither a
// setting, a section, a comment nor blank (inih itself only counts the
// first such line).
struct Leser {
    std::FILE* f;
    Einstellungen& e;
    int zeile = 0;
    bool offen = false;    // the current line is not judged yet
    bool eintrag = false;  // the handler was called for it
    bool gut = true;       // and understood it
    std::string text;
    std::vector<int> schlecht;

    void urteilen() {
        if (!offen) return;
        offen = false;
        size_t a = text.find_first_not_of(" \t\r\n");
        if (zeile == 1 && text.starts_with("\xEF\xBB\xBF")) a = text.find_first_not_of(" \t\r\n", 3);
        bool leer = a == std::string::npos || text[a] == ';' || text[a] == '#' ||
                    (text[a] == '[' && text.find(']', a) != std::string::npos);
        if (eintrag ? !gut : !leer) schlecht.push_back(zeile);
    }
};

char* zeile_lesen(char* ziel, int platz, void* nutzer) {
    Leser& l = *static_cast<Leser*>(nutzer);
    l.urteilen();
    l.text.clear();
    int c;
    while ((c = std::fgetc(l.f)) != EOF && c != '\n') l.text += char(c);
    if (c == EOF && l.text.empty()) return nullptr;
    ++l.zeile;
    l.offen = true;
    l.eintrag = false;
    l.gut = true;
    // A line longer than inih takes is cut; it cannot be a setting anyway.
    size_t n = std::min(l.text.size(), size_t(platz - 2));
    std::memcpy(ziel, l.text.data(), n);
    ziel[n] = '\n';
    ziel[n + 1] = '\0';
    return ziel;
}

int eintrag(void* nutzer, const char* abschnitt, const char* name, const char* wert) {
    Leser& l = *static_cast<Leser*>(nutzer);
    l.eintrag = true;
    l.gut = l.gut && verstanden(l.e, abschnitt, name, wert);
    return 1;
}

// "line 4", "lines 2, 5, 9", "lines 1, 2, ..., 10 and 3 more"
std::string zeilen_nennen(const std::vector<int>& z) {
    std::string s = z.size() == 1 ? "line " : "lines ";
    for (size_t k = 0; k < z.size() && k < genannte_zeilen; ++k) s += (k ? ", " : "") + std::to_string(z[k]);
    if (z.size() > genannte_zeilen) s += " and " + std::to_string(z.size() - genannte_zeilen) + " more";
    return s;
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
    Leser l{f, e};
    ini_parse_stream(zeile_lesen, &l, eintrag, &l);
    l.urteilen();
    bool gelesen_ok = !std::ferror(f);
    std::fclose(f);
    if (!gelesen_ok) return fehlertext("read", p);
    if (!l.schlecht.empty()) return p + ": " + zeilen_nennen(l.schlecht) + " not understood; such lines are skipped";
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
    gelesen = {};
    pfad = einstellungen_pfad();
    if (pfad.empty()) {
        std::fprintf(stderr, "zelmor: no home folder, so the settings are not kept\n");
        return;
    }
    std::string w = einstellungen_lesen(pfad, gelesen);
    if (!w.empty()) std::fprintf(stderr, "zelmor: %s\n", w.c_str());
    if (!o.scale_gegeben && gelesen.breite && gelesen.hoehe) {
        o.fenster_breite = gelesen.breite;
        o.fenster_hoehe = gelesen.hoehe;
    }
    if (gelesen.x && gelesen.y) {
        o.fenster_x = gelesen.x;
        o.fenster_y = gelesen.y;
    }
    if (!o.fullscreen && gelesen.vollbild) o.fullscreen = *gelesen.vollbild;
    if (!o.volume) o.volume = gelesen.lautstaerke;
}

void einstellungen_anfang(bool vollbild, int x, int y, int breite, int hoehe) {
    fenster_gesehen = true;
    anfang = {breite, hoehe, x, y, vollbild, lautstaerke()};
    jetzt = anfang;
}

void einstellungen_fenster(bool vollbild, int x, int y, int breite, int hoehe) {
    jetzt.vollbild = vollbild;
    if (vollbild) return;
    jetzt.x = x;
    jetzt.y = y;
    jetzt.breite = breite;
    jetzt.hoehe = hoehe;
}

void einstellungen_sichern() {
    if (!geladen || !fenster_gesehen || pfad.empty()) return;
    geladen = false;
    jetzt.lautstaerke = lautstaerke();
    Einstellungen neu = gelesen;
    if (jetzt.breite != anfang.breite || jetzt.hoehe != anfang.hoehe) {
        neu.breite = jetzt.breite;
        neu.hoehe = jetzt.hoehe;
    }
    if (jetzt.x != anfang.x || jetzt.y != anfang.y) {
        neu.x = jetzt.x;
        neu.y = jetzt.y;
    }
    if (jetzt.vollbild != anfang.vollbild) neu.vollbild = jetzt.vollbild;
    if (jetzt.lautstaerke != anfang.lautstaerke) neu.lautstaerke = jetzt.lautstaerke;
    if (inhalt(neu) == inhalt(gelesen)) return;
    std::string w = einstellungen_schreiben(pfad, neu);
    if (!w.empty()) std::fprintf(stderr, "zelmor: %s\n", w.c_str());
}
