#include "common/wavdatei.h"

#include <bit>
#include <cerrno>
#include <sys/stat.h>

static_assert(std::endian::native == std::endian::little, "WAV samples are written as they lie in memory");

namespace {

constexpr uint32_t kopflaenge = 44;
// The size fields hold 32 bits; a longer recording keeps the largest.
constexpr uint64_t groesste_daten = 0xFFFFFFFFull - 36;

void wort32(uint8_t* p, uint32_t w) {
    for (int i = 0; i < 4; ++i) p[i] = uint8_t(w >> (8 * i));
}

uint32_t daten_feld(uint64_t datenlaenge) {
    return uint32_t(datenlaenge < groesste_daten ? datenlaenge : groesste_daten);
}

bool kopf_schreiben(std::FILE* f, uint32_t rate, uint64_t datenlaenge) {
    uint8_t k[kopflaenge] = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ',
                             16, 0, 0, 0, 1, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                             4, 0, 16, 0, 'd', 'a', 't', 'a', 0, 0, 0, 0};
    wort32(k + 4, 36 + daten_feld(datenlaenge));
    wort32(k + 24, rate);
    wort32(k + 28, rate * 4);
    wort32(k + 40, daten_feld(datenlaenge));
    return std::fwrite(k, 1, sizeof k, f) == sizeof k && std::fflush(f) == 0;
}

// The two size fields of the header, the rest as it was written.
bool groessen_schreiben(std::FILE* f, uint64_t datenlaenge) {
    uint8_t riff[4], daten[4];
    wort32(riff, 36 + daten_feld(datenlaenge));
    wort32(daten, daten_feld(datenlaenge));
    return std::fseek(f, 4, SEEK_SET) == 0 && std::fwrite(riff, 1, 4, f) == 4 && std::fseek(f, 40, SEEK_SET) == 0 &&
           std::fwrite(daten, 1, 4, f) == 4 && std::fflush(f) == 0;
}

// Only a file on a disk can have its header written again; a stream gets
// the largest sizes at once, meaning "until it ends".
bool seekbar(std::FILE* f) {
    struct stat st;
    return fstat(fileno(f), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

bool wav_anfangen(std::FILE* f, uint32_t rate) { return kopf_schreiben(f, rate, seekbar(f) ? 0 : groesste_daten); }

bool wav_schreiben(std::FILE* f, const int16_t* frames, uint32_t n) { return std::fwrite(frames, 4, n, f) == n; }

bool wav_kopf_aktualisieren(std::FILE* f) {
    if (std::fflush(f) != 0) return false;
    if (!seekbar(f)) return true;
    long ende = std::ftell(f);
    return ende >= long(kopflaenge) && groessen_schreiben(f, uint64_t(ende) - kopflaenge) &&
           std::fseek(f, ende, SEEK_SET) == 0;
}

bool wav_schliessen(std::FILE* f) {
    bool ok = wav_kopf_aktualisieren(f);
    int e = errno;
    if (std::fclose(f) != 0 && ok) return false;
    errno = e;
    return ok;
}
