#include "netz/zufall.h"

#include <sys/random.h>

#include <cerrno>

bool zufall_fuellen(std::span<uint8_t> ziel) {
    size_t da = 0;
    while (da < ziel.size()) {
        ssize_t n = getrandom(ziel.data() + da, ziel.size() - da, 0);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        da += size_t(n);
    }
    return true;
}
