// Arbitrary files through cmfload and cmf_play_song into the FM driver
// stand-in, then ten seconds of the song: the first 20 ms rendered by the
// chip, the rest only played (rendering would take nearly all the time). The same bytes also go through the
// stream walker alone, whose output must read as the player reads it.
#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

#include "fm/cmfstrom.h"
#include "fm/fmtreiber.h"
#include "music/cmftreiber.h"
#include "music/zelsnd.h"
#include "pc/dos.h"

namespace {

// The player reads a delay, then events with a status byte and one or two
// data bytes, each followed by a delay, until 0xFF 0x2F. Whatever it would
// read past the end of the stream, or misread, fails here.
bool wie_der_spieler_liest(const std::vector<uint8_t>& s) {
    size_t i = 0;
    auto zahl = [&] {
        for (int k = 0; k < 4; ++k) {
            if (i >= s.size()) return false;
            if (!(s[i++] & 0x80)) return true;
        }
        return false;
    };
    if (s.empty() || s[0] != 0x01 || !zahl()) return false;
    for (;;) {
        if (i >= s.size()) return false;
        uint8_t status = s[i++];
        if (status == 0xFF) return i + 1 == s.size() && s[i] == 0x2F;
        if (status < 0x90 || status >= 0xF0) return false;
        int daten = (status & 0xE0) == 0xC0 ? 1 : 2;
        for (int k = 0; k < daten; ++k)
            if (i >= s.size() || s[i++] & 0x80) return false;
        if (!zahl()) return false;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* d, size_t n) {
    static const std::string pfad = "/tmp/fuzz_cmf_" + std::to_string(getpid()) + ".CMF";
    static const bool bereit = [] {
        dos_zuruecksetzen();
        fm_installieren();
        cmf_use();
        return cmfdriver_ok == 1;
    }();
    if (!bereit) __builtin_trap();

    if (std::FILE* f = std::fopen(pfad.c_str(), "wb")) {
        std::fwrite(d, 1, n, f);
        std::fclose(f);
    }
    if (cmfload(pfad.c_str()) == 0 && cmf_play_song(far_adresse(music, sizeof music))) {
        static int16_t anfang[2 * fm_rate / 50];
        fm_laufen(anfang, fm_rate / 50);
        fm_laufen(nullptr, 10 * fm_rate);
        if (cmf_status_lesen()) cmf_stop();
        cmf_reset();
    }

    int16_t transposition = n ? int8_t(d[0]) : 0;
    if (!wie_der_spieler_liest(cmf_strom(d, n, transposition))) __builtin_trap();
    return 0;
}
