#include "host/window/einstellungsdatei.h"

#include <fcntl.h>
#include <ini.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <utility>
#include <vector>

#include "common/ersatzdatei.h"
#include "host/zahl.h"
#include "pc/video.h"

namespace {

// Far more than any settings file a player writes; /dev/zero is no file.
constexpr size_t groesste_datei = 1 << 20;
constexpr size_t genannte_zeilen = 10;

// The settings the program writes, in the order it writes them: a number,
// or (none given) fullscreen.
struct Eigene {
    const char *abschnitt, *name;
    std::optional<int> Einstellungen::*zahl;
};
const Eigene eigene[] = {
    {"window", "width", &Einstellungen::breite}, {"window", "height", &Einstellungen::hoehe},
    {"window", "x", &Einstellungen::x},          {"window", "y", &Einstellungen::y},
    {"window", "fullscreen", nullptr},           {"sound", "volume", &Einstellungen::lautstaerke},
};

std::optional<std::string> wert(const Einstellungen& e, const Eigene& k) {
    if (k.zahl) return e.*k.zahl ? std::optional(std::to_string(*(e.*k.zahl))) : std::nullopt;
    return e.vollbild ? std::optional<std::string>(*e.vollbild ? "yes" : "no") : std::nullopt;
}

// A bad value leaves what an earlier line set.
bool ganzzahl(const char* s, int von, int bis, std::optional<int>& ziel) {
    auto w = zahl_lesen(s, von, bis);
    if (w) ziel = int(*w);
    return w.has_value();
}

bool jein(const char* s, std::optional<bool>& ziel) {
    for (const char* ja : {"yes", "true", "on", "1"})
        if (strcasecmp(s, ja) == 0) return ziel = true, true;
    for (const char* nein : {"no", "false", "off", "0"})
        if (strcasecmp(s, nein) == 0) return ziel = false, true;
    return false;
}

bool verstanden(Einstellungen& e, const std::string& a, const std::string& n, const char* w) {
    if (a == "window") {
        if (n == "width") return ganzzahl(w, vga_breite, 16384, e.breite);
        if (n == "height") return ganzzahl(w, vga_hoehe, 16384, e.hoehe);
        if (n == "x") return ganzzahl(w, -65536, 65536, e.x);
        if (n == "y") return ganzzahl(w, -65536, 65536, e.y);
        if (n == "fullscreen") return jein(w, e.vollbild);
        // Written by earlier versions; the renderer is chosen for a run only.
        if (n == "renderer") return true;
    } else if (a == "sound" && n == "volume") {
        return ganzzahl(w, 0, 100, e.lautstaerke);
    } else if (a == "game" && n == "language") {
        const auto s = sprache_namens(w);
        if (s) e.sprache = s;
        return s.has_value();
    }
    return false;
}

// The file as read: its lines, and where each section ends and each
// setting stands, so that it can be written back with only those changed.
struct Datei {
    Einstellungen werte;
    std::vector<std::string> zeilen;  // without their '\n'
    std::map<std::string, size_t> abschnitt_ende;
    std::map<std::pair<std::string, std::string>, size_t> zeile_von;  // the last line setting it
};

// Hands the text to inih line by line, and notes each line it does not
// understand: a setting the handler refused, or a line that is neither a
// setting, a section, a comment nor blank (inih itself only counts the
// first such line).
struct Leser {
    const std::string& text;
    Datei& d;
    size_t stelle = 0;
    bool offen = false;    // the current line is not judged yet
    bool eintrag = false;  // the handler was called for it
    bool gut = true;       // and understood it
    std::vector<size_t> schlecht;

    const std::string& zeile() const { return d.zeilen.back(); }
    size_t nummer() const { return d.zeilen.size(); }

    void urteilen() {
        if (!offen) return;
        offen = false;
        const std::string& z = zeile();
        size_t a = z.find_first_not_of(" \t\r");
        if (nummer() == 1 && z.starts_with("\xEF\xBB\xBF")) a = z.find_first_not_of(" \t\r", 3);
        const bool abschnitt = a != std::string::npos && z[a] == '[' && z.find(']', a) != std::string::npos;
        if (abschnitt) d.abschnitt_ende[z.substr(a + 1, z.find(']', a) - a - 1)] = nummer() - 1;
        const bool leer = a == std::string::npos || z[a] == ';' || z[a] == '#' || abschnitt;
        if (eintrag ? !gut : !leer) schlecht.push_back(nummer());
    }
};

char* zeile_lesen(char* ziel, int platz, void* nutzer) {
    Leser& l = *static_cast<Leser*>(nutzer);
    l.urteilen();
    if (l.stelle >= l.text.size()) return nullptr;
    size_t ende = std::min(l.text.find('\n', l.stelle), l.text.size());
    l.d.zeilen.push_back(l.text.substr(l.stelle, ende - l.stelle));
    l.stelle = ende + 1;
    l.offen = true;
    l.eintrag = false;
    l.gut = true;
    // A line longer than inih takes is cut; it cannot be a setting anyway.
    size_t n = std::min(l.zeile().size(), size_t(platz - 2));
    std::memcpy(ziel, l.zeile().data(), n);
    ziel[n] = '\n';
    ziel[n + 1] = '\0';
    return ziel;
}

int eintrag(void* nutzer, const char* abschnitt, const char* name, const char* wert) {
    Leser& l = *static_cast<Leser*>(nutzer);
    l.eintrag = true;
    l.gut = l.gut && verstanden(l.d.werte, abschnitt, name, wert);
    l.d.zeile_von[{abschnitt, name}] = l.nummer() - 1;
    l.d.abschnitt_ende[abschnitt] = l.nummer() - 1;
    return 1;
}

// "line 4", "lines 2, 5, 9", "lines 1, 2, ..., 10 and 3 more"
std::string zeilen_nennen(const std::vector<size_t>& z) {
    std::string s = z.size() == 1 ? "line " : "lines ";
    for (size_t k = 0; k < z.size() && k < genannte_zeilen; ++k) s += (k ? ", " : "") + std::to_string(z[k]);
    if (z.size() > genannte_zeilen) s += " and " + std::to_string(z.size() - genannte_zeilen) + " more";
    return s;
}

std::string fehlertext(const std::string& was, const std::string& p) {
    return "cannot " + was + " the settings " + p + " (" + std::strerror(errno) + ")";
}

// Reads the file into d; fehlt when there is none. The reason it is not
// read, or "": only a regular file of sensible size, opened so that a
// named pipe cannot hold the program.
std::string lesen(const std::string& p, Datei& d, bool& fehlt, std::vector<size_t>& schlecht) {
    fehlt = false;
    const int fd = open(p.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        fehlt = errno == ENOENT;
        return fehlt ? "" : fehlertext("read", p);
    }
    std::string text, grund;
    struct stat st;
    if (fstat(fd, &st) != 0) {
        grund = fehlertext("read", p);
    } else if (!S_ISREG(st.st_mode)) {
        grund = "the settings " + p + " are not a regular file";
    } else {
        char puffer[65536];
        ssize_t n;
        while (text.size() <= groesste_datei && (n = read(fd, puffer, sizeof puffer)) != 0) {
            if (n < 0) {
                grund = fehlertext("read", p);
                break;
            }
            text.append(puffer, size_t(n));
        }
        if (text.size() > groesste_datei) grund = "the settings " + p + " are larger than 1 MiB";
    }
    close(fd);
    if (!grund.empty()) return grund;
    Leser l{text, d};
    ini_parse_stream(zeile_lesen, &l, eintrag, &l);
    l.urteilen();
    schlecht = l.schlecht;
    return "";
}

// The file's text with e laid over it; nothing when e changes nothing.
std::optional<std::string> neuer_text(const Datei& d, const Einstellungen& e) {
    const bool crlf = !d.zeilen.empty() && d.zeilen[0].ends_with('\r');
    const std::string ende = crlf ? "\r\n" : "\n";
    std::vector<std::string> zeilen = d.zeilen;
    std::map<size_t, std::string> danach;                    // new lines after a section's last
    std::vector<std::pair<std::string, std::string>> neue;  // sections the file lacks
    bool geaendert = false;
    for (const Eigene& k : eigene) {
        const auto w = wert(e, k);
        if (!w || w == wert(d.werte, k)) continue;
        geaendert = true;
        const std::string abschnitt = k.abschnitt;
        const std::string z = std::string(k.name) + " = " + *w;
        if (auto i = d.zeile_von.find({abschnitt, k.name}); i != d.zeile_von.end()) {
            zeilen[i->second] = z + (crlf ? "\r" : "");
        } else if (auto a = d.abschnitt_ende.find(abschnitt); a != d.abschnitt_ende.end()) {
            danach[a->second] += z + ende;
        } else {
            if (neue.empty() || neue.back().first != abschnitt) neue.push_back({abschnitt, ""});
            neue.back().second += z + ende;
        }
    }
    if (!geaendert) return std::nullopt;
    std::string s = d.zeilen.empty() ? "; ZELMOR's settings, written when the program ends." + ende : "";
    for (size_t i = 0; i < zeilen.size(); ++i) s += zeilen[i] + "\n" + danach[i];
    for (const auto& [abschnitt, z] : neue) s += "[" + abschnitt + "]" + ende + z;
    return s;
}

mode_t umask_jetzt() {
    const mode_t m = umask(0);
    umask(m);
    return m;
}

// Where the file is written, and with which mode: the file itself, or the
// target of a link when the link and a regular file it leads to are the
// player's. The reason not to write, or "".
std::string ziel_finden(const std::string& p, bool fehlt, std::string& ziel, mode_t& modus) {
    ziel = p;
    struct stat st;
    if (lstat(p.c_str(), &st) != 0) {
        if (!fehlt) return fehlertext("write", p);
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(p).parent_path(), ec);
        modus = 0666 & ~umask_jetzt();
        return "";
    }
    if (S_ISLNK(st.st_mode)) {
        if (st.st_uid != geteuid()) return "the settings " + p + " are another user's link";
        char* echt = realpath(p.c_str(), nullptr);
        if (!echt) return "the settings " + p + " are a link to nothing";
        ziel = echt;
        std::free(echt);
        if (stat(ziel.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != geteuid())
            return "the settings " + p + " lead to " + ziel + ", not a regular file of yours";
    }
    modus = st.st_mode & 07777;
    return "";
}

}  // namespace

std::string einstellungen_lesen(const std::string& p, Einstellungen& e) {
    Datei d;
    bool fehlt;
    std::vector<size_t> schlecht;
    std::string grund = lesen(p, d, fehlt, schlecht);
    e = d.werte;
    if (!grund.empty()) return grund + "; ignored";
    if (!schlecht.empty())
        return p + ": " + zeilen_nennen(schlecht) + " not understood; such lines are skipped, and kept when it is written";
    return "";
}

std::string einstellungen_schreiben(const std::string& p, const Einstellungen& e) {
    Datei d;
    bool fehlt;
    std::vector<size_t> schlecht;
    std::string ziel;
    mode_t modus = 0;
    std::string grund = lesen(p, d, fehlt, schlecht);
    if (grund.empty()) grund = ziel_finden(p, fehlt, ziel, modus);
    if (!grund.empty()) return grund + "; not written";
    const auto s = neuer_text(d, e);
    if (!s) return "";
    std::string temp;
    int fd = ersatz_anlegen(ziel, temp, modus);
    if (fd < 0) return fehlertext("write", p);
    bool ok = write(fd, s->data(), s->size()) == ssize_t(s->size()) && fsync(fd) == 0;
    ok = close(fd) == 0 && ok;
    return ersatz_einsetzen(temp, ziel, ok) ? "" : fehlertext("write", p);
}
