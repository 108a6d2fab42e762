// Screen pages, the page table and the copies between pages.
#include "graphics/seiten.h"

#include <cstring>

#include "pc/dos.h"
#include "pc/uhr.h"
#include "pc/video.h"

uint8_t kit1[seite_bytes], kit2[seite_bytes], kit3[seite_bytes], kit4[seite_bytes],
    kit5[seite_bytes];
uint16_t kad0, kad1, kad2, kad3, kad4, kad5;
uint8_t* screenadr;
uint16_t sadr, zadr;

void seiten_anlegen() {
    kad0 = far_adresse(vga_speicher, seite_bytes).seg;
    kad1 = far_adresse(kit1, seite_bytes).seg;
    kad2 = far_adresse(kit2, seite_bytes).seg;
    kad3 = far_adresse(kit3, seite_bytes).seg;
    kad4 = far_adresse(kit4, seite_bytes).seg;
    kad5 = far_adresse(kit5, seite_bytes).seg;
    screenadr = vga_speicher;
}

uint8_t* seite(int8_t nummer) {
    switch (nummer) {
    case 1: return kit1;
    case 2: return kit2;
    case 3: return kit3;
    case 4: return kit4;
    case 5: return kit5;
    default: return vga_speicher;
    }
}

uint8_t* seite_von(uint16_t kad) {
    uint8_t* p = far_zeiger({kad, 0}, seite_bytes);
    return p ? p : vga_speicher;
}

static uint16_t adresse(int8_t nummer) { return far_adresse(seite(nummer), seite_bytes).seg; }

void grafik(int16_t mode) {
    Regs r;
    r.ax = uint16_t(mode & 0xFF);
    int86(0x10, r);
}

void kitwahl(int8_t nummer1) { sadr = adresse(nummer1); }
void zielwahl(int8_t nummer1) { zadr = adresse(nummer1); }

void vgacls(uint8_t pcolor, int8_t znu) {
    zielwahl(znu);
    std::memset(seite_von(zadr), pcolor, seite_bytes);
}

void vsync() { retrace_warten(); }

void scopyd(uint16_t quell, uint16_t ziel) {
    std::memmove(seite_von(ziel), seite_von(quell), seite_bytes);
}

// Offsets run as y * 320 + x, so a rectangle past column 319 goes on in the
// next row; bytes that would fall outside either page are left out.
template <bool durchsichtig>
static void rechteck(uint16_t quell, int16_t px, int16_t py, int16_t cbreit, int16_t clang,
                     uint16_t ziel, int16_t zx, int16_t zy) {
    const uint8_t* q = seite_von(quell);
    uint8_t* z = seite_von(ziel);
    int32_t s = int32_t(py) * seite_breite + px;
    int32_t t = int32_t(zy) * seite_breite + zx;
    for (int zeile = 0; zeile < clang; ++zeile, s += seite_breite, t += seite_breite) {
        int32_t von = 0, bis = cbreit;
        if (s + von < 0) von = -s;
        if (t + von < 0) von = -t;
        if (s + bis > seite_bytes) bis = seite_bytes - s;
        if (t + bis > seite_bytes) bis = seite_bytes - t;
        if (von >= bis) continue;
        if constexpr (durchsichtig) {
            for (int32_t i = von; i < bis; ++i)
                if (q[s + i]) z[t + i] = q[s + i];
        } else {
            std::memmove(z + t + von, q + s + von, size_t(bis - von));
        }
    }
}

void rc_copy(uint16_t quell, int16_t px, int16_t py, int16_t cbreit, int16_t clang,
             uint16_t ziel, int16_t zx, int16_t zy) {
    rechteck<false>(quell, px, py, cbreit, clang, ziel, zx, zy);
}

void rcs_copy(uint16_t quell, int16_t px, int16_t py, int16_t cbreit, int16_t clang,
              uint16_t ziel, int16_t zx, int16_t zy) {
    rechteck<true>(quell, px, py, cbreit, clang, ziel, zx, zy);
}
