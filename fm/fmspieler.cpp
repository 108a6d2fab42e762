#include "fm/fmspieler.h"

#include <adplug/cmf.h>
#include <adplug/fprovide.h>
#include <adplug/nemuopl.h>
#include <binstr.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace {

// The ticks per second written into the song for the player; the real
// clock scales the player's delays (see spieler_takt).
constexpr uint16_t kopftakt = 1000;
constexpr size_t kopflaenge = 40;

// Hands the player one song file held in memory.
class Speicherdatei : public CFileProvider {
public:
    explicit Speicherdatei(std::vector<uint8_t>& d) : daten(d) {}
    binistream* open(std::string) const override {
        auto* s = new binisstream(daten.data(), daten.size());
        s->setFlag(binio::BigEndian, false);
        s->setFlag(binio::FloatIEEE);
        return s;
    }
    void close(binistream* f) const override { delete f; }

private:
    std::vector<uint8_t>& daten;
};

std::unique_ptr<CNemuopl> chip;
std::unique_ptr<CcmfPlayer> lied;
bool laeuft = false;     // update() is still being called
double bis_update = 0;   // frames until the next update()
double takt = kopftakt;

void wort(std::vector<uint8_t>& d, size_t pos, uint16_t w) {
    d[pos] = uint8_t(w);
    d[pos + 1] = uint8_t(w >> 8);
}

std::vector<uint8_t> datei(const uint8_t* instrumente, uint16_t anzahl, const std::vector<uint8_t>& strom) {
    size_t instrumentlaenge = size_t(anzahl) * 16;
    std::vector<uint8_t> d;
    d.reserve(kopflaenge + instrumentlaenge + strom.size());
    d.resize(kopflaenge);
    std::memcpy(d.data(), "CTMF", 4);
    wort(d, 4, 0x0101);
    wort(d, 6, kopflaenge);
    wort(d, 8, uint16_t(kopflaenge + instrumentlaenge));
    wort(d, 10, 48);
    wort(d, 12, kopftakt);
    std::fill(d.begin() + 20, d.begin() + 36, 1);
    wort(d, 36, anzahl);
    if (anzahl) d.insert(d.end(), instrumente, instrumente + instrumentlaenge);
    d.insert(d.end(), strom.begin(), strom.end());
    return d;
}

}  // namespace

void spieler_anlegen() {
    chip = std::make_unique<CNemuopl>(fm_rate);
    chip->init();
    lied.reset();
    laeuft = false;
    takt = kopftakt;
}

void spieler_abbauen() {
    lied.reset();
    chip.reset();
    laeuft = false;
}

bool spieler_starten(const uint8_t* instrumente, uint16_t anzahl, const std::vector<uint8_t>& strom) {
    // The music block must start within 16 bits of the file.
    if (kopflaenge + size_t(anzahl) * 16 > 0xFFFF) return false;
    auto d = datei(instrumente, anzahl, strom);
    auto neu = std::make_unique<CcmfPlayer>(chip.get());
    if (!neu->load("lied.cmf", Speicherdatei(d))) return false;
    lied = std::move(neu);
    laeuft = true;
    bis_update = 0;
    return true;
}

void spieler_stoppen() {
    lied.reset();
    laeuft = false;
    chip->init();
}

void spieler_takt(double hz) { takt = hz; }

bool spieler_laufen(int16_t* ziel, uint32_t n) {
    bool geendet = false;
    while (n > 0) {
        while (laeuft && bis_update <= 0) {
            if (lied->update()) {
                bis_update += fm_rate / lied->getrefresh() * (kopftakt / takt);
            } else {
                laeuft = false;
                geendet = true;
            }
        }
        uint32_t schritt = laeuft ? uint32_t(std::min<double>(n, std::ceil(bis_update))) : n;
        if (ziel) {
            chip->update(ziel, int(schritt));
            ziel += 2 * size_t(schritt);
        }
        bis_update -= schritt;
        n -= schritt;
    }
    return geendet;
}
