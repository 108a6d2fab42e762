#include "host/ausgabedatei.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

#include "host/signale.h"

namespace {

// How often a pipe is tried again while its reader has not come.
constexpr long noch_einmal_ns = 20000000;

}  // namespace

int ausgabe_oeffnen(const std::string& pfad) {
    struct stat st;
    if (stat(pfad.c_str(), &st) != 0 || !S_ISFIFO(st.st_mode))
        return open(pfad.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    // Opened without waiting, it says at once that no reader is there yet.
    int fd;
    while ((fd = open(pfad.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC)) < 0) {
        if (errno != ENXIO && errno != EINTR) return -1;
        anforderung_pruefen();
        const timespec t{0, noch_einmal_ns};
        nanosleep(&t, nullptr);
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

bool ausgabe_schreiben(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = write(fd, text.data(), text.size());
        if (n < 0 && errno == EINTR && !ende_steht_an()) continue;
        if (n < 0) return false;
        text.remove_prefix(size_t(n));
    }
    return true;
}

bool ausgabe_unterbrochen() { return errno == EINTR && ende_steht_an(); }
