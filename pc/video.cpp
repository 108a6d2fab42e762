// BIOS video (interrupt 10h) and the VGA memory and DAC it drives.
#include "pc/video.h"

#include <cstring>

#include "common/dac.h"
#include "pc/dos.h"

uint8_t vga_speicher[vga_bytes];
uint8_t vga_dac[768];

namespace {

bool modus13 = false;
uint32_t ladungen = 0;

void modus_setzen(uint8_t modus) {
    modus13 = modus == 0x13;
    if (modus13) std::memset(vga_speicher, 0, sizeof vga_speicher);
}

void dac_block(uint16_t erstes, uint16_t anzahl, FarPtr tabelle) {
    if (erstes >= 256) return;
    if (anzahl > 256 - erstes) anzahl = uint16_t(256 - erstes);
    const uint8_t* q = far_zeiger(tabelle, anzahl * 3u);
    if (!q) return;
    for (uint32_t i = 0; i < anzahl * 3u; ++i) vga_dac[erstes * 3 + i] = q[i] & 63;
    ++ladungen;
}

}  // namespace

void bios_video(Regs& r) {
    if ((r.ax >> 8) == 0x00)
        modus_setzen(uint8_t(r.ax));
    else if (r.ax == 0x1012)
        dac_block(r.bx, r.cx, {r.es, r.dx});
}

bool grafikmodus() { return modus13; }
uint32_t dac_ladungen() { return ladungen; }

void dac_farben(uint32_t* farbe) {
    for (int i = 0; i < 256; ++i) farbe[i] = dac_farbe(vga_dac + i * 3);
}

void bild_umwandeln(uint32_t* ziel) {
    uint32_t farbe[256];
    dac_farben(farbe);
    for (int i = 0; i < vga_bytes; ++i) ziel[i] = farbe[vga_speicher[i]];
}
