#include "host/maschine.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <utility>
#include <sys/time.h>
#include <unistd.h>

#include "fm/fmtreiber.h"
#include "host/audio/lautstaerke.h"
#include "host/audio/tonspur.h"
#include "host/backend.h"
#include "host/bildschirmfoto.h"
#include "host/datenort.h"
#include "host/eingabe.h"
#include "host/spielkunde.h"
#include "host/steuerung.h"
#include "host/tasten.h"
#include "pc/dateien.h"
#include "pc/ende.h"
#include "pc/wirt.h"

namespace {

std::unique_ptr<Backend> backend;
Optionen optionen;
Steuerung steuerung = nullptr;
std::atomic<int> angefordert{-1};
std::atomic<bool> wand_erreicht{false};
uint64_t zeitgrenze = UINT64_MAX;
// The last step of the time loop: its machine time, whether it was the
// first at that time, and whether the backend is letting time pass since.
int64_t schritt_zeit = -1;
bool schritt_erster = true;
bool im_lauf = false;
// The sound card of a replay where there is no sound output: its music
// rendered into nothing, along the machine's time up to ton_zeit.
bool leerlauf = false;
uint64_t ton_zeit = 0;

// Ending signals; SIGALRM is the --max-wall watchdog.
const int signale[] = {SIGINT, SIGTERM, SIGHUP, SIGPIPE, SIGALRM};
struct sigaction vorher[std::size(signale)];
bool gefangen[std::size(signale)];

// The watchdog's alarm comes from the kernel's timer; one sent by another
// process (si_code <= 0) ends the run as the other signals do.
void signal_ende(int nr, siginfo_t* info, void*) {
    bool wand = nr == SIGALRM && info->si_code > 0 && optionen.max_wall;
    if (wand) wand_erreicht = true;
    int frei = -1;
    angefordert.compare_exchange_strong(frei, wand ? 3 : 0);
}

// No SA_RESTART: a read or write the program is blocked in returns, and the
// request is seen at once.
void signale_fangen() {
    struct sigaction sa{};
    sa.sa_sigaction = signal_ende;
    sa.sa_flags = SA_SIGINFO;
    sigemptyset(&sa.sa_mask);
    for (size_t i = 0; i < std::size(signale); ++i) {
        sigaction(signale[i], nullptr, &vorher[i]);
        // Under nohup or in the background of a shell script the program
        // keeps ignoring what it was started to ignore.
        bool ignoriert = vorher[i].sa_handler == SIG_IGN;
        gefangen[i] = !(ignoriert && (signale[i] == SIGHUP || signale[i] == SIGINT));
        if (gefangen[i]) sigaction(signale[i], &sa, nullptr);
    }
}

void signale_freigeben() {
    itimerval aus{};
    setitimer(ITIMER_REAL, &aus, nullptr);
    for (size_t i = 0; i < std::size(signale); ++i)
        if (gefangen[i]) sigaction(signale[i], &vorher[i], nullptr);
    std::fill(std::begin(gefangen), std::end(gefangen), false);
}

void wand_wecker(uint64_t ms) {
    itimerval t{};
    t.it_value.tv_sec = time_t(ms / 1000);
    t.it_value.tv_usec = suseconds_t(ms % 1000 * 1000);
    if (ms == 0) t.it_value.tv_usec = 1;
    setitimer(ITIMER_REAL, &t, nullptr);
}

// Ends the run the way a window close would, from wherever time passes.
void anforderungen_pruefen(uint64_t now) {
    anforderung_pruefen();
    if (now >= zeitgrenze) {
        std::fprintf(stderr, "zelmor: %llu ms of machine time have passed (--max-time)\n",
                     (unsigned long long)*optionen.max_time);
        throw ProgrammEnde{3};
    }
}

// Paths on the command line are meant from where the program started, not
// from the data folder it changes to. If that folder is gone, a relative
// path means nothing, and no screenshot may land anywhere else.
void pfade_festlegen() {
    char puffer[4096];
    std::string hier, grund;
    if (getcwd(puffer, sizeof puffer))
        hier = puffer;
    else
        grund = std::strerror(errno);
    auto absolut = [&](std::string& pfad, const char* option) {
        if (pfad.empty() || pfad == "-" || pfad[0] == '/') return;
        if (hier.empty()) {
            std::fprintf(stderr, "zelmor: cannot resolve %s %s: the current directory is unknown (%s)\n", option,
                         pfad.c_str(), grund.c_str());
            throw ProgrammEnde{2};
        }
        pfad = (std::filesystem::path(hier) / pfad).string();
    };
    absolut(optionen.shots, "--shots");
    absolut(optionen.script, "--script");
    absolut(optionen.wav, "--wav");
    absolut(optionen.record, "--record");
    absolut(optionen.replay, "--replay");
    if (optionen.shots.empty()) optionen.shots = hier;
}

// The PC's view of this machine.
class PcWirt : public Wirt {
public:
    uint64_t jetzt() override { return backend ? backend->jetzt() : 0; }
    void laufen_bis(uint64_t us) override { maschine_laufen_bis(us); }
    Zeiger maus() override { return eingabe_abfragen(jetzt()); }
    int taste_warten() override { return backend->taste_warten(); }
    uint32_t saat() override { return *optionen.seed; }
} pc_wirt_;

// A folder with none of the game's files is most likely the wrong one; an
// edition's own folder must hold them all. The game still runs, as it
// always did with files missing.
void daten_pruefen(bool ganz) {
    const auto dateien = spielkunde().dateien;
    std::string fehlen;
    size_t da = 0;
    for (const char* n : dateien)
        if (std::FILE* f = dos_oeffnen(n)) {
            std::fclose(f);
            ++da;
        } else {
            fehlen += std::string(fehlen.empty() ? "" : ", ") + n;
        }
    if (dateien.empty()) return;
    if (da == 0)
        std::fprintf(stderr, "zelmor: %s holds none of the game's files (%s, %s, ...); running without them\n",
                     optionen.data.c_str(), dateien[0], spielkunde().kennzeichen);
    else if (ganz && !fehlen.empty())
        std::fprintf(stderr, "zelmor: %s lacks %s; running without them\n", optionen.data.c_str(), fehlen.c_str());
}

// A replay runs the machine its recording names: with the card, where no
// sound output is, the music goes nowhere and the game's time runs as
// the recording's did (as headless, where the card is always there).
void leer_mitlaufen() {
    std::fprintf(stderr, "zelmor: no audio device: replaying with the sound card, its music heard nowhere\n");
    tonspur_oeffnen(nullptr);
    leerlauf = true;
    ton_zeit = backend->jetzt();
}

void leerlauf_nachziehen(uint64_t now) {
    if (!leerlauf) return;
    tonspur_vorruecken(now - ton_zeit);
    ton_zeit = now;
}

// A request not yet taken, said as it is taken; -1 for none.
int anforderung_nehmen() {
    int code = angefordert.exchange(-1);
    // The alarm may have lost to another signal that came first.
    if (code == 3 && wand_erreicht)
        std::fprintf(stderr, "zelmor: %llu ms of wall time have passed (--max-wall)\n",
                     (unsigned long long)*optionen.max_wall);
    return code;
}

}  // namespace

void ende_anfordern(int code) {
    int frei = -1;
    angefordert.compare_exchange_strong(frei, code);
}
bool ende_steht_an() { return angefordert >= 0; }

void anforderung_pruefen() {
    if (int code = anforderung_nehmen(); code >= 0) throw ProgrammEnde{code};
}

void maschine_atmen() {
    anforderung_pruefen();
    if (backend) backend->atmen();
}

int erstes_ende(int code) {
    const int vorher = anforderung_nehmen();
    return vorher >= 0 ? vorher : code;
}

uint64_t maschine_augenblick() {
    uint64_t m = backend ? backend->jetzt() : 0;
    return (im_lauf ? int64_t(m) > schritt_zeit : schritt_erster) ? m : m + 1;
}

void steuerung_setzen(Steuerung s) { steuerung = s; }

void maschine_starten(Optionen& o, const Spielkunde& kunde, Echtzeitbau echtzeit) {
    optionen = o;
    spielkunde_setzen(kunde);
    lautstaerke_setzen(o.volume.value_or(lautstaerke_vorgabe));
    musik_da_setzen(false);
    tasten_zuruecksetzen();
    eingabe_zuruecksetzen();
    angefordert = -1;
    wand_erreicht = false;
    signale_fangen();
    if (o.max_wall) wand_wecker(*o.max_wall);
    pfade_festlegen();
    fotoordner_setzen(optionen.shots);
    if (!optionen.sprache) optionen.sprache = Sprache::de;
    // Taken from the clock once, so that a recording can name it.
    if (!optionen.seed) optionen.seed = uint32_t(time(nullptr));
    // Another edition's data set is a folder of its own beside the German one.
    const std::string ausgabe = *optionen.sprache == Sprache::de ? "" : sprache_wort(*optionen.sprache);
    optionen.data = datenort(o.data, spielkunde().kennzeichen, ausgabe);
    if (!optionen.data.empty()) {
        if (chdir(optionen.data.c_str()) != 0) {
            std::fprintf(stderr, "zelmor: cannot change to data directory %s: %s\n", optionen.data.c_str(),
                         std::strerror(errno));
            throw ProgrammEnde{2};
        }
        daten_pruefen(!ausgabe.empty() && optionen.data != o.data);
    }
    o = optionen;
    steuerung_setzen(nullptr);
    pc_einschalten(&pc_wirt_);
    backend = o.headless || !echtzeit ? backend_headless(o) : echtzeit(o);
    if (!backend) throw ProgrammEnde{2};
    zeitgrenze = o.max_time ? *o.max_time * 1000 : UINT64_MAX;
    schritt_zeit = -1;
    schritt_erster = true;
    im_lauf = false;

    leerlauf = false;

    // A machine with the card has BLASTER set and its driver loaded; one
    // without a sound output is a machine without the card, but for a
    // replay of a recording made with it.
    if (o.nosound) {
        unsetenv("BLASTER");
        return;
    }
    const bool ton = backend->ton_oeffnen();
    if (!ton && o.replay.empty()) {
        std::fprintf(stderr, "zelmor: no audio device, playing without music\n");
        o.nosound = optionen.nosound = true;
        return;
    }
    if (!ton) leer_mitlaufen();
    fm_installieren();
    musik_da_setzen(ton);
    setenv("BLASTER", "A220 I5 D1 T4", 0);
}

bool maschine_beenden() {
    steuerung_setzen(nullptr);
    fm_entfernen();
    if (std::exchange(leerlauf, false)) tonspur_schliessen();
    bool fertig = !backend || backend->ton_schliessen();
    backend.reset();
    pc_einschalten(nullptr);
    signale_freigeben();
    return fertig;
}

void maschine_laufen_bis(uint64_t ziel) {
    for (;;) {
        uint64_t now = backend->jetzt();
        schritt_erster = int64_t(now) > schritt_zeit;
        schritt_zeit = int64_t(now);
        im_lauf = false;
        leerlauf_nachziehen(now);
        anforderungen_pruefen(now);
        uint64_t weck = UINT64_MAX;
        if (steuerung) {
            Steuerschritt s = steuerung(now, backend->uhr_steht());
            weck = s.wieder_bei;
            if (s.fertig) {
                steuerung_setzen(nullptr);
                backend->steuerung_fertig();
            }
        }
        if (now >= ziel) return;
        im_lauf = true;
        backend->laufen_bis(std::min({ziel, weck, zeitgrenze}));
    }
}
