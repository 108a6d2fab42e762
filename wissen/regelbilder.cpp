#include "wissen/regelbilder.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "media/pcx.h"
#include "pc/dateien.h"

namespace {

constexpr long kopf_bytes = 128, farben_bytes = 768;

// A picture file whole, as the game's loader takes it: a header, the
// encoded pixels (at most a page) and the palette at the end; empty when
// it is missing or no such file.
std::vector<uint8_t> lesen(const char* name) {
    std::vector<uint8_t> datei;
    std::FILE* f = dos_oeffnen(name);
    if (!f) return datei;
    long l = -1;
    if (std::fseek(f, 0, SEEK_END) == 0) l = std::ftell(f);
    if (l > kopf_bytes + farben_bytes && l - kopf_bytes - farben_bytes <= long(sizeof Regelbild::punkte) &&
        std::fseek(f, 0, SEEK_SET) == 0) {
        datei.resize(size_t(l));
        if (std::fread(datei.data(), 1, datei.size(), f) != datei.size()) datei.clear();
    }
    std::fclose(f);
    return datei;
}

}  // namespace

bool regelbild(int nummer, Regelbild& bild) {
    static const char* const namen[] = {"ZEL003.MCP", "ZEL004.MCP"};
    if (nummer < 0 || nummer > 1) return false;
    const std::vector<uint8_t> datei = lesen(namen[nummer]);
    const std::vector<uint8_t> titel = nummer == 0 ? datei : lesen(namen[0]);
    if (datei.empty() || titel.empty()) return false;
    std::memset(bild.punkte, 0, sizeof bild.punkte);
    pcx_entpacken(datei.data() + kopf_bytes, uint32_t(datei.size() - kopf_bytes - farben_bytes), bild.punkte);
    // The loader's levels: 8 bits in the file, the DAC's 6.
    const uint8_t* farben = titel.data() + titel.size() - farben_bytes;
    for (int i = 0; i < farben_bytes; ++i) bild.farben[i] = uint8_t(farben[i] * 63 / 255);
    return true;
}
