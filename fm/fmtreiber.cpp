#include "fm/fmtreiber.h"

#include <cstring>
#include <mutex>

#include "fm/cmfstrom.h"
#include "pc/dos.h"

namespace {

constexpr double pit_hz = 1193180.0;

// The driver's segment, as a resident program has it: its name at 0x103.
uint8_t segment[0x108] = {};

std::mutex sperre;  // the game's calls against the sound output's thread
bool installiert = false;
uint8_t nummer = 0;
uint8_t* status = nullptr;
bool spielt = false;
FarPtr instrumente{};
uint16_t instrumentzahl = 0;
int16_t transposition = 0;

// The game's plain byte, read by it at any time: an atomic store through
// the far address it gave, as both compilers build it.
void status_schreiben(uint8_t wert) {
    if (status) __atomic_store_n(status, wert, __ATOMIC_SEQ_CST);
}

void grundzustand() {
    instrumente = {};
    instrumentzahl = 0;
    transposition = 0;
    spieler_takt(pit_hz / 65536);
}

// How many bytes from a on lie inside its memory block.
uint32_t verfuegbar(FarPtr a) {
    if (!far_zeiger(a, 1)) return 0;
    uint32_t gut = 1, zu_viel = 0x10000 - a.off + 1;
    while (zu_viel - gut > 1) {
        uint32_t mitte = gut + (zu_viel - gut) / 2;
        (far_zeiger(a, mitte) ? gut : zu_viel) = mitte;
    }
    return gut;
}

bool lied_starten(FarPtr musik) {
    const uint8_t* ins = nullptr;
    if (instrumentzahl) {
        ins = far_zeiger(instrumente, uint32_t(instrumentzahl) * 16);
        if (!ins) return false;
    }
    uint32_t laenge = verfuegbar(musik);
    if (!laenge) return false;
    return spieler_starten(ins, instrumentzahl, cmf_strom(far_zeiger(musik, laenge), laenge, transposition));
}

uint16_t funktion(Regs& r) {
    switch (r.bx) {
    case 1:
        status = r.dx == 0 && r.ax == 0 ? nullptr : far_zeiger({r.dx, r.ax}, 1);
        return 0;
    case 2:
        instrumente = {r.dx, r.ax};
        instrumentzahl = r.cx;
        return instrumentzahl == 0 || far_zeiger(instrumente, uint32_t(instrumentzahl) * 16) ? 0 : 1;
    case 4:
        spieler_takt(pit_hz / (r.ax ? r.ax : 0x10000));
        return 0;
    case 5:
        transposition = int16_t(r.ax);
        return 0;
    case 6:
        if (spielt || !lied_starten({r.dx, r.ax})) return 1;
        spielt = true;
        status_schreiben(0xFF);
        return 0;
    case 7:
        if (!spielt) return 1;
        spieler_stoppen();
        spielt = false;
        status_schreiben(0);
        return 0;
    case 8:
        if (spielt) return 1;
        spieler_stoppen();
        grundzustand();
        return 0;
    default:
        return 0xFFFF;
    }
}

void treiber(Regs& r) {
    std::lock_guard<std::mutex> g(sperre);
    r.ax = funktion(r);
}

}  // namespace

void fm_installieren(uint8_t nr) {
    std::lock_guard<std::mutex> g(sperre);
    std::memcpy(segment + 0x103, "FMDRV", 5);
    spieler_anlegen();
    grundzustand();
    status = nullptr;
    spielt = false;
    nummer = nr;
    installiert = true;
    setvect(nr, far_adresse(segment, sizeof segment), treiber);
}

void fm_entfernen() {
    std::lock_guard<std::mutex> g(sperre);
    if (!installiert) return;
    setvect(nummer, {}, nullptr);
    if (spielt) status_schreiben(0);
    spielt = false;
    status = nullptr;
    spieler_abbauen();
    installiert = false;
}

void fm_laufen(int16_t* ziel, uint32_t n) {
    std::lock_guard<std::mutex> g(sperre);
    if (!installiert) {
        if (ziel) std::memset(ziel, 0, size_t(n) * 4);
        return;
    }
    if (spieler_laufen(ziel, n)) {
        spielt = false;
        status_schreiben(0);
    }
}
