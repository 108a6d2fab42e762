#include "netz/zufall.h"

#include <sys/random.h>

#include <algorithm>

bool zufall_fuellen(std::span<uint8_t> ziel) {
    // getentropy: the kernel's getrandom natively, crypto.getRandomValues
    // in the page; at most 256 bytes a call.
    for (size_t da = 0; da < ziel.size(); da += 256)
        if (getentropy(ziel.data() + da, std::min<size_t>(256, ziel.size() - da)) != 0) return false;
    return true;
}
