#include "automation/skriptquelle.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

namespace {

// Reads lines of at most skript_zeile_max bytes from a descriptor.
class Zeilenleser {
public:
    explicit Zeilenleser(int fd) : fd(fd) {}

    Skriptzeile lesen() {
        for (;;) {
            if (size_t n = marke_weg() ? puffer.find('\n', geprueft) : std::string::npos; n != std::string::npos) {
                std::string z = puffer.substr(0, n);
                puffer.erase(0, n + 1);
                geprueft = 0;
                if (z.size() > skript_zeile_max) return zu_lang(z);
                return {Skriptzeile::zeile, z};
            }
            geprueft = puffer.size();
            if (puffer.size() > skript_zeile_max) return zu_lang(puffer);
            if (ende) {
                if (puffer.empty()) return {Skriptzeile::ende, {}};
                return {Skriptzeile::zeile, std::exchange(puffer, {}), true};
            }
            char stueck[4096];
            ssize_t n = read(fd, stueck, sizeof stueck);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return {Skriptzeile::fehler, std::strerror(errno)};
            if (n == 0) ende = true;
            puffer.append(stueck, size_t(n));
        }
    }

private:
    static Skriptzeile zu_lang(const std::string& z) { return {Skriptzeile::zu_lang, z.substr(0, 200)}; }

    // The mark of UTF-8 before the first line taken away; false while the
    // bytes so far could still be its beginning.
    bool marke_weg() {
        if (marke_geprueft) return true;
        if (!ende && puffer.size() < utf8_marke.size() && utf8_marke.starts_with(puffer)) return false;
        if (puffer.starts_with(utf8_marke)) {
            puffer.erase(0, utf8_marke.size());
            geprueft = 0;
        }
        return marke_geprueft = true;
    }

    int fd;
    std::string puffer;
    size_t geprueft = 0;  // bytes of puffer known to hold no newline
    bool ende = false;
    bool marke_geprueft = false;
};

// A stream is read ahead by a thread, a few lines at most, so that neither
// a slow writer nor a fast one can hold up or flood the program.
struct Strom {
    static constexpr size_t vorrat = 64;
    std::mutex m;
    std::condition_variable neu, platz;
    std::deque<Skriptzeile> zeilen;
    bool aufhoeren = false;
};

void strom_lesen(std::shared_ptr<Strom> s, std::string pfad) {
    // Signals are for the program's own thread, which acts on them.
    sigset_t alle;
    sigfillset(&alle);
    pthread_sigmask(SIG_BLOCK, &alle, nullptr);
    int fd = 0;
    if (pfad != "-") {
        do fd = open(pfad.c_str(), O_RDONLY | O_CLOEXEC);
        while (fd < 0 && errno == EINTR);
    }
    Skriptzeile z{Skriptzeile::fehler, fd < 0 ? std::strerror(errno) : ""};
    Zeilenleser leser(fd);
    for (;;) {
        if (fd >= 0) z = leser.lesen();
        std::unique_lock lock(s->m);
        s->platz.wait(lock, [&] { return s->zeilen.size() < Strom::vorrat || s->aufhoeren; });
        if (s->aufhoeren) break;
        s->zeilen.push_back(z);
        s->neu.notify_one();
        if (z.art != Skriptzeile::zeile) break;
    }
    if (fd > 0) close(fd);
}

std::unique_ptr<Zeilenleser> datei;
int datei_fd = -1;
std::shared_ptr<Strom> strom;

}  // namespace

bool quelle_oeffnen(const std::string& pfad, std::string& warum) {
    quelle_schliessen();
    struct stat st;
    if (pfad != "-") {
        if (stat(pfad.c_str(), &st) != 0) {
            warum = std::strerror(errno);
            return false;
        }
        if (S_ISDIR(st.st_mode)) {
            warum = std::strerror(EISDIR);
            return false;
        }
        if (S_ISREG(st.st_mode)) {
            datei_fd = open(pfad.c_str(), O_RDONLY | O_CLOEXEC);
            if (datei_fd < 0) {
                warum = std::strerror(errno);
                return false;
            }
            datei = std::make_unique<Zeilenleser>(datei_fd);
            return true;
        }
    }
    // Opening a named pipe waits for its writer: that, too, is the thread's.
    strom = std::make_shared<Strom>();
    std::thread(strom_lesen, strom, pfad).detach();
    return true;
}

bool quelle_ist_datei() { return datei != nullptr; }

Skriptzeile quelle_lesen(int warten_ms) {
    if (datei) return datei->lesen();
    if (!strom) return {Skriptzeile::ende, {}};
    std::unique_lock lock(strom->m);
    // Asked without waiting (as time passes in a window, at every read of
    // the mouse), no wait on the condition: even a wait that has timed out
    // before it begins puts the program to sleep and wakes it.
    auto da = [] { return !strom->zeilen.empty(); };
    if (warten_ms == 0 ? !da() : !strom->neu.wait_for(lock, std::chrono::milliseconds(warten_ms), da))
        return {Skriptzeile::noch_nicht, {}};
    // The end and the errors stay: the thread has stopped after them.
    if (strom->zeilen.front().art != Skriptzeile::zeile) return strom->zeilen.front();
    Skriptzeile z = std::move(strom->zeilen.front());
    strom->zeilen.pop_front();
    strom->platz.notify_one();
    return z;
}

void quelle_schliessen() {
    datei.reset();
    if (datei_fd >= 0) close(datei_fd);
    datei_fd = -1;
    if (strom) {
        std::lock_guard lock(strom->m);
        strom->aufhoeren = true;
        strom->platz.notify_one();
    }
    strom.reset();
}
