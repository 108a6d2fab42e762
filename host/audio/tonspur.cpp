#include "host/audio/tonspur.h"

#include <stdio_ext.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "common/wavdatei.h"
#include "fm/fmtreiber.h"
#include "host/audio/lautstaerke.h"
#include "host/ausgabedatei.h"
#include "pc/ende.h"

namespace {

constexpr uint32_t wavstueck = 1024;

bool offen = false;
std::FILE* wav = nullptr;
std::string wav_pfad;
uint64_t zeit_us = 0;      // machine time since the output opened
uint64_t frames = 0;       // frames let pass so far
uint64_t kopf_frames = 0;  // frames in the WAV header at its last update

void wav_fehler() {
    std::fprintf(stderr, "zelmor: cannot write %s: %s\n", wav_pfad.c_str(), std::strerror(errno));
}

}  // namespace

bool tonspur_oeffnen(const char* pfad) {
    offen = true;
    zeit_us = 0;
    frames = 0;
    kopf_frames = 0;
    if (!pfad) return true;
    wav_pfad = pfad;
    const int fd = ausgabe_oeffnen(pfad);
    wav = fd >= 0 ? fdopen(fd, "wb") : nullptr;
    if (fd >= 0 && !wav) close(fd);
    if (wav && !wav_anfangen(wav, fm_rate)) {
        const int e = errno;
        std::fclose(wav);
        wav = nullptr;
        errno = e;
    }
    if (!wav) wav_fehler();
    return wav != nullptr;
}

void tonspur_vorruecken(uint64_t us) {
    if (!offen) return;
    zeit_us += us;
    uint64_t soll = zeit_us * fm_rate / 1000000;
    // Without a file nobody hears the chip: only the song's time runs.
    int16_t puffer[2 * wavstueck];
    while (frames < soll) {
        uint32_t n = uint32_t(std::min<uint64_t>(soll - frames, wav ? wavstueck : UINT32_MAX));
        fm_laufen(wav ? puffer : nullptr, n);
        frames += n;
        if (!wav) continue;
        lautstaerke_anwenden(puffer, n);
        // The header follows at least once a second of music.
        bool ok = wav_schreiben(wav, puffer, n);
        if (ok && frames - kopf_frames >= fm_rate) {
            ok = wav_kopf_aktualisieren(wav);
            kopf_frames = frames;
        }
        if (!ok && ausgabe_unterbrochen()) {
            // What the pipe did not take is dropped: closing must not wait for it.
            __fpurge(wav);
            std::fclose(wav);
            wav = nullptr;
        } else if (!ok) {
            wav_fehler();
            std::fclose(wav);
            wav = nullptr;
            throw ProgrammEnde{4};
        }
    }
}

bool tonspur_schliessen() {
    bool ok = !wav || wav_schliessen(wav);
    if (!ok) wav_fehler();
    wav = nullptr;
    offen = false;
    return ok;
}
