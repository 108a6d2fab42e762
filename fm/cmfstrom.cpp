#include "fm/cmfstrom.h"

#include <algorithm>
#include <optional>

namespace {

constexpr uint32_t groesste_zahl = 0x0FFFFFFF;  // four 7-bit groups

class Leser {
public:
    Leser(const uint8_t* p, size_t n) : p(p), n(n) {}

    bool ende() const { return pos >= n; }
    uint8_t naechstes() const { return p[pos]; }

    std::optional<uint8_t> byte() {
        if (pos >= n) return std::nullopt;
        return p[pos++];
    }

    std::optional<uint8_t> datenbyte() {
        if (pos >= n || p[pos] & 0x80) return std::nullopt;
        return p[pos++];
    }

    // A variable-length number of at most four bytes.
    std::optional<uint32_t> zahl() {
        uint32_t wert = 0;
        for (int i = 0; i < 4; ++i) {
            auto b = byte();
            if (!b) return std::nullopt;
            wert = wert << 7 | (*b & 0x7F);
            if (!(*b & 0x80)) return wert;
        }
        return std::nullopt;
    }

    bool ueberspringen(uint32_t anzahl) {
        if (anzahl > n - pos) return false;
        pos += anzahl;
        return true;
    }

private:
    const uint8_t* p;
    size_t n;
    size_t pos = 0;
};

void zahl_schreiben(std::vector<uint8_t>& aus, uint64_t wert) {
    uint32_t w = uint32_t(std::min<uint64_t>(wert, groesste_zahl));
    uint8_t gruppen[4];
    int k = 0;
    do {
        gruppen[k++] = w & 0x7F;
        w >>= 7;
    } while (w);
    while (k > 1) aus.push_back(gruppen[--k] | 0x80);
    aus.push_back(gruppen[0]);
}

int datenbytes(uint8_t status) {
    switch (status & 0xF0) {
    case 0xC0:
    case 0xD0:
        return 1;
    default:
        return 2;
    }
}

// Sysex, meta and system common events; false when the stream ends here.
bool systemereignis(Leser& l, uint8_t status) {
    switch (status) {
    case 0xF0:
    case 0xF7: {
        auto laenge = l.zahl();
        return laenge && l.ueberspringen(*laenge);
    }
    case 0xFF: {
        auto art = l.datenbyte();
        auto laenge = art ? l.zahl() : std::nullopt;
        return laenge && *art != 0x2F && l.ueberspringen(*laenge);
    }
    case 0xF1:
    case 0xF3:
        return bool(l.datenbyte());
    case 0xF2:
        return l.datenbyte() && l.datenbyte();
    default:
        return true;
    }
}

}  // namespace

std::vector<uint8_t> cmf_strom(const uint8_t* p, size_t n, int16_t transponieren) {
    std::vector<uint8_t> aus;
    aus.reserve(n + n / 2 + 64);
    for (uint8_t kanal = 0; kanal < 16; ++kanal) {
        aus.push_back(kanal == 0 ? 1 : 0);
        aus.push_back(0xC0 | kanal);
        aus.push_back(0);
    }

    Leser l(p, n);
    uint64_t warten = 0;  // ticks since the last event written
    uint8_t laufend = 0;  // running status, 0 when there is none
    for (;;) {
        auto delta = l.zahl();
        if (!delta || l.ende()) break;
        warten += *delta;

        uint8_t status = l.naechstes();
        if (status & 0x80) {
            l.byte();
        } else if (laufend) {
            status = laufend;
        } else {
            break;
        }

        if (status >= 0xF0) {
            // Real-time messages leave the running status alone.
            if (status < 0xF8) laufend = 0;
            if (!systemereignis(l, status)) break;
            continue;
        }
        laufend = status;

        uint8_t daten[2];
        int anzahl = datenbytes(status);
        bool ganz = true;
        for (int i = 0; i < anzahl && ganz; ++i) {
            auto b = l.datenbyte();
            ganz = bool(b);
            if (b) daten[i] = *b;
        }
        if (!ganz) break;

        if ((status & 0xF0) == 0x80) {
            status = 0x90 | (status & 0x0F);
            daten[1] = 0;
        }
        if ((status & 0xF0) == 0x90) daten[0] = uint8_t(std::clamp(daten[0] + transponieren, 0, 127));

        zahl_schreiben(aus, warten);
        warten = 0;
        aus.push_back(status);
        aus.insert(aus.end(), daten, daten + anzahl);
    }
    zahl_schreiben(aus, warten);
    aus.push_back(0xFF);
    aus.push_back(0x2F);
    return aus;
}
