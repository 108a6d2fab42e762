/*
 * Hashes one secret into its commitment, or both into the seed, where swapped arguments would give
 * another seed.
 */
#include "netz/saat.h"

#include <nettle/sha2.h>

Zusage zusage(const Geheimnis& r) {
    sha256_ctx ctx;
    sha256_init(&ctx);
    sha256_update(&ctx, r.size(), r.data());
    Zusage z;
    sha256_digest(&ctx, z.size(), z.data());
    return z;
}

uint32_t saat(const Geheimnis& r_a, const Geheimnis& r_b) {
    sha256_ctx ctx;
    sha256_init(&ctx);
    sha256_update(&ctx, r_a.size(), r_a.data());
    sha256_update(&ctx, r_b.size(), r_b.data());
    uint8_t d[4];
    sha256_digest(&ctx, sizeof d, d);
    // Bytes 01 02 03 04 give 0x01020304, whatever the machine's byte order.
    return uint32_t(d[0]) << 24 | uint32_t(d[1]) << 16 | uint32_t(d[2]) << 8 | d[3];
}
