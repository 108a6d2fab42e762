#include "host/signale.h"

#include <sys/time.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <iterator>

#include "pc/ende.h"

namespace {

std::atomic<int> angefordert{-1};
std::atomic<bool> wand_erreicht{false};
std::optional<uint64_t> wand_ms;

// Ending signals; SIGALRM is the --max-wall watchdog.
const int signale[] = {SIGINT, SIGTERM, SIGHUP, SIGPIPE, SIGALRM};
struct sigaction vorher[std::size(signale)];
bool gefangen[std::size(signale)];

// The watchdog's alarm comes from the kernel's timer; one sent by another
// process (si_code <= 0) ends the run as the other signals do.
void signal_ende(int nr, siginfo_t* info, void*) {
    bool wand = nr == SIGALRM && info->si_code > 0 && wand_ms;
    if (wand) wand_erreicht = true;
    int frei = -1;
    angefordert.compare_exchange_strong(frei, wand ? 3 : 0);
}

void wand_wecker(uint64_t ms) {
    itimerval t{};
    t.it_value.tv_sec = time_t(ms / 1000);
    t.it_value.tv_usec = suseconds_t(ms % 1000 * 1000);
    if (ms == 0) t.it_value.tv_usec = 1;
    setitimer(ITIMER_REAL, &t, nullptr);
}

// A request not yet taken, said as it is taken; -1 for none.
int anforderung_nehmen() {
    int code = angefordert.exchange(-1);
    // The alarm may have lost to another signal that came first.
    if (code == 3 && wand_erreicht)
        std::fprintf(stderr, "zelmor: %llu ms of wall time have passed (--max-wall)\n",
                     (unsigned long long)*wand_ms);
    return code;
}

}  // namespace

void signale_fangen(std::optional<uint64_t> max_wall_ms) {
    angefordert = -1;
    wand_erreicht = false;
    wand_ms = max_wall_ms;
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
    if (max_wall_ms) wand_wecker(*max_wall_ms);
}

void signale_freigeben() {
    itimerval aus{};
    setitimer(ITIMER_REAL, &aus, nullptr);
    for (size_t i = 0; i < std::size(signale); ++i)
        if (gefangen[i]) sigaction(signale[i], &vorher[i], nullptr);
    std::fill(std::begin(gefangen), std::end(gefangen), false);
}

void ende_anfordern(int code) {
    int frei = -1;
    angefordert.compare_exchange_strong(frei, code);
}

bool ende_steht_an() { return angefordert >= 0; }

void anforderung_pruefen() {
    if (int code = anforderung_nehmen(); code >= 0) throw ProgrammEnde{code};
}

int erstes_ende(int code) {
    const int vorher = anforderung_nehmen();
    return vorher >= 0 ? vorher : code;
}
