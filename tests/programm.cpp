#include "programm.h"

#include <fcntl.h>
#include <png.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <gtest/gtest.h>

#include "testmaschine.h"

extern char** environ;

const char* const ins_menu =
    "wait 30000\n"
    "click 5 5\n"
    "wait 5000\n"
    "click 5 5\n"
    "until menu 5000\n";

namespace {

// No run of these tests needs more than a moment; a hanging one is killed.
constexpr auto frist = std::chrono::seconds(60);

struct Leser {
    const std::string& s;
    size_t p = 0;

    [[noreturn]] void fehler() const { throw std::runtime_error("not a state line at " + std::to_string(p) + ": " + s); }
    char sieh() const { return p < s.size() ? s[p] : '\0'; }
    void erwarte(char c) {
        if (sieh() != c) fehler();
        ++p;
    }

    std::string text() {
        erwarte('"');
        std::string t;
        while (sieh() != '"') {
            if (sieh() == '\0') fehler();
            if (sieh() == '\\') ++p;
            t += s[p++];
        }
        ++p;
        return t;
    }

    Wert wert() {
        Wert w;
        if (sieh() == '"') {
            w.text = text();
        } else if (sieh() == '[') {
            ++p;
            while (sieh() != ']') {
                if (!w.liste.empty()) erwarte(',');
                w.liste.push_back(wert());
            }
            ++p;
        } else {
            size_t anfang = p;
            if (sieh() == '-') ++p;
            while (sieh() >= '0' && sieh() <= '9') ++p;
            if (p == anfang || s[p - 1] == '-') fehler();
            w.zahl = std::stol(s.substr(anfang, p - anfang));
        }
        return w;
    }
};

std::string neue_datei(const std::string& art, const std::string& inhalt = "") {
    static int zaehler = 0;
    return temp_datei(art + "-" + std::to_string(++zaehler) + ".txt", inhalt);
}

// Starts the program with the given standard streams (closed here afterwards).
int starten(const Start& start, const std::string& skript, int ein, int aus, int fehler) {
    std::vector<std::string> a = {ZELMOR_PROGRAMM, "--headless", "--data", ZELMOR_DATEN_DIR};
    if (start.mit_skript) a.insert(a.end(), {"--script", skript});
    a.insert(a.end(), start.optionen.begin(), start.optionen.end());
    std::vector<std::string> umgebung;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "BLASTER=", 8) != 0) umgebung.push_back(*e);
    if (start.blaster) umgebung.push_back("BLASTER=" + *start.blaster);

    auto zeiger = [](std::vector<std::string>& v) {
        std::vector<char*> z;
        for (auto& x : v) z.push_back(x.data());
        z.push_back(nullptr);
        return z;
    };
    auto argv = zeiger(a);
    auto envp = zeiger(umgebung);
    int pid = fork();
    if (pid == 0) {
        if (!start.ordner.empty() && chdir(start.ordner.c_str()) != 0) _exit(126);
        if (start.ordner_weg && rmdir(start.ordner.c_str()) != 0) _exit(126);
        if (start.dateigrenze) {
            // A write past the limit fails (EFBIG), as on a full disk.
            rlimit grenze{rlim_t(start.dateigrenze), rlim_t(start.dateigrenze)};
            ::signal(SIGXFSZ, SIG_IGN);
            if (setrlimit(RLIMIT_FSIZE, &grenze) != 0) _exit(126);
        }
        dup2(ein, 0);
        dup2(aus, 1);
        dup2(fehler, 2);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    close(ein);
    close(aus);
    close(fehler);
    if (pid < 0) throw std::runtime_error("fork failed");
    return pid;
}

// Whether the process has its own handler for the signal.
bool faengt(int pid, int signal) {
    std::ifstream f("/proc/" + std::to_string(pid) + "/status");
    for (std::string z; std::getline(f, z);)
        if (z.rfind("SigCgt:", 0) == 0) return std::stoull(z.substr(7), nullptr, 16) >> (signal - 1) & 1;
    return false;
}

int schreibdatei(const std::string& pfad) { return open(pfad.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600); }

int ende_abwarten(int pid) {
    auto bis = std::chrono::steady_clock::now() + frist;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) != pid) {
        if (std::chrono::steady_clock::now() > bis) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            break;
        }
        usleep(1000);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

std::string datei_lesen(const std::string& pfad) {
    std::ifstream f(pfad, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

std::vector<long> Wert::zahlen() const {
    std::vector<long> z;
    for (const Wert& w : liste) z.push_back(w.zahl);
    return z;
}

void gleicher_zustand(Zustand a, Zustand b, std::initializer_list<const char*> ausser) {
    for (const char* weg : ausser) {
        a.erase(weg);
        b.erase(weg);
    }
    for (const auto& [name, wert] : a) EXPECT_TRUE(b.count(name) && b.at(name) == wert) << name;
    EXPECT_EQ(a.size(), b.size());
}

Zustand zustand_lesen(const std::string& zeile) {
    Leser l{zeile};
    Zustand z;
    l.erwarte('{');
    while (l.sieh() != '}') {
        if (!z.empty()) l.erwarte(',');
        std::string name = l.text();
        l.erwarte(':');
        z[name] = l.wert();
    }
    l.erwarte('}');
    if (l.p != zeile.size()) l.fehler();
    return z;
}

Lauf programm(const std::string& skript, const Start& start) {
    std::string aus = neue_datei("aus"), fehler = neue_datei("fehler");
    int pid = starten(start, neue_datei("skript", skript), open("/dev/null", O_RDONLY | O_CLOEXEC),
                      schreibdatei(aus), schreibdatei(fehler));
    if (start.signal) {
        auto bis = std::chrono::steady_clock::now() + frist;
        struct stat st;
        while (!(faengt(pid, start.signal) && (!start.nach_ausgabe || (stat(aus.c_str(), &st) == 0 && st.st_size > 0))) &&
               std::chrono::steady_clock::now() < bis)
            usleep(1000);
        kill(pid, start.signal);
    }
    Lauf l;
    l.code = ende_abwarten(pid);
    l.aus = datei_lesen(aus);
    l.fehler = datei_lesen(fehler);
    std::istringstream zeilen(l.aus);
    for (std::string z; std::getline(zeilen, z);)
        if (!z.empty() && z[0] == '{') l.zustaende.push_back(zustand_lesen(z));
    return l;
}

Sitzung::Sitzung(const Start& start, bool roehre) {
    ::signal(SIGPIPE, SIG_IGN);
    int zum[2], vom[2];
    if (pipe2(zum, O_CLOEXEC) != 0 || pipe2(vom, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    ein = zum[1];
    aus = vom[0];
    fehler_datei = neue_datei("fehler");
    if (!roehre) {
        pid = starten(start, "-", zum[0], vom[1], schreibdatei(fehler_datei));
        return;
    }
    std::string pfad = neue_datei("roehre");
    unlink(pfad.c_str());
    if (mkfifo(pfad.c_str(), 0600) != 0) throw std::runtime_error("mkfifo failed");
    close(ein);
    pid = starten(start, pfad, zum[0], vom[1], schreibdatei(fehler_datei));
    // The writer's end opens once the program has opened the reader's.
    auto bis = std::chrono::steady_clock::now() + frist;
    while ((ein = open(pfad.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC)) < 0) {
        if (errno != ENXIO || std::chrono::steady_clock::now() > bis) throw std::runtime_error("the program never opened its pipe");
        usleep(1000);
    }
    fcntl(ein, F_SETFL, 0);
}

Sitzung::~Sitzung() {
    if (pid > 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    if (ein >= 0) close(ein);
    if (aus >= 0) close(aus);
}

std::optional<Zustand> Sitzung::frage(const std::string& zeilen) {
    std::string text = zeilen + "state\n";
    if (write(ein, text.data(), text.size()) != ssize_t(text.size())) return std::nullopt;
    auto bis = std::chrono::steady_clock::now() + frist;
    for (;;) {
        if (size_t n = gelesen.find('\n'); n != std::string::npos) {
            std::string zeile = gelesen.substr(0, n);
            gelesen.erase(0, n + 1);
            if (!zeile.empty() && zeile[0] == '{') return zustand_lesen(zeile);
            continue;
        }
        auto rest = std::chrono::duration_cast<std::chrono::milliseconds>(bis - std::chrono::steady_clock::now());
        pollfd p{aus, POLLIN, 0};
        if (rest.count() <= 0 || poll(&p, 1, int(rest.count())) <= 0) return std::nullopt;
        char puffer[4096];
        ssize_t n = read(aus, puffer, sizeof puffer);
        if (n <= 0) return std::nullopt;
        gelesen.append(puffer, size_t(n));
    }
}

int Sitzung::ende() {
    close(ein);
    ein = -1;
    // Keep reading, so that a program still writing never blocks on the pipe.
    char puffer[4096];
    pollfd p{aus, POLLIN, 0};
    while (poll(&p, 1, 1000) > 0 && read(aus, puffer, sizeof puffer) > 0) {
    }
    int code = ende_abwarten(pid);
    pid = -1;
    return code;
}

int Sitzung::signal(int nummer) {
    kill(pid, nummer);
    int code = ende_abwarten(pid);
    pid = -1;
    return code;
}

std::string Sitzung::fehler() const { return datei_lesen(fehler_datei); }

std::string klick(Punkt p) { return "click " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n"; }

Png png_lesen(const std::string& pfad) {
    png_image bild{};
    bild.version = PNG_IMAGE_VERSION;
    Png p;
    if (!png_image_begin_read_from_file(&bild, pfad.c_str())) return p;
    bild.format = PNG_FORMAT_RGB;
    p.rgb.resize(PNG_IMAGE_SIZE(bild));
    if (!png_image_finish_read(&bild, nullptr, p.rgb.data(), 0, nullptr)) return p;
    p.breite = bild.width;
    p.hoehe = bild.height;
    return p;
}

uint32_t Png::farbe(unsigned x, unsigned y) const {
    const uint8_t* p = &rgb.at((size_t(y) * breite + x) * 3);
    return uint32_t(p[0]) << 16 | p[1] << 8 | p[2];
}

std::pair<int, int> erster_stein(const Zustand& z) {
    const Wert& feld = z.at("feld1");
    for (int k = 0; k < 12; ++k) {
        int c = z.at("ri") == 0 ? int(z.at("spalte")) : k;
        int r = z.at("ri") == 0 ? k : int(z.at("zeile"));
        if (feld[c][r] > 0) return {c, r};
    }
    return {-1, -1};
}
