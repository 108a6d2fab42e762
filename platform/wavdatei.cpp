#include "platform/wavdatei.h"

#include <bit>

#include "platform/fmspieler.h"

static_assert(std::endian::native == std::endian::little, "WAV samples are written as they lie in memory");

namespace {

constexpr uint32_t kopflaenge = 44;

void wort32(uint8_t* p, uint32_t w) {
    for (int i = 0; i < 4; ++i) p[i] = uint8_t(w >> (8 * i));
}

void kopf_schreiben(std::FILE* f, uint32_t datenlaenge) {
    uint8_t k[kopflaenge] = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ',
                             16, 0, 0, 0, 1, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                             4, 0, 16, 0, 'd', 'a', 't', 'a', 0, 0, 0, 0};
    wort32(k + 4, 36 + datenlaenge);
    wort32(k + 24, fm_rate);
    wort32(k + 28, fm_rate * 4);
    wort32(k + 40, datenlaenge);
    std::fwrite(k, 1, sizeof k, f);
}

}  // namespace

std::FILE* wav_oeffnen(const char* pfad) {
    std::FILE* f = std::fopen(pfad, "wb");
    if (f) kopf_schreiben(f, 0);
    return f;
}

void wav_schreiben(std::FILE* f, const int16_t* frames, uint32_t n) { std::fwrite(frames, 4, n, f); }

void wav_schliessen(std::FILE* f) {
    long ende = std::ftell(f);
    // The size fields hold 32 bits; a longer recording keeps the largest.
    uint64_t daten = ende > long(kopflaenge) ? uint64_t(ende) - kopflaenge : 0;
    if (daten > 0xFFFFFFFFull - 36) daten = 0xFFFFFFFFull - 36;
    std::fseek(f, 0, SEEK_SET);
    kopf_schreiben(f, uint32_t(daten));
    std::fclose(f);
}
