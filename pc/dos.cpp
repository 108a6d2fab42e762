#include "pc/dos.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "pc/maustreiber.h"
#include "pc/video.h"

namespace {

struct Block {
    uint16_t seg;
    uint8_t* basis;
    uint32_t laenge;
};

// Blocks get the segments 0x1000..0x9000 and 0xB000..0xF000, 64 KiB
// apart; 0x0000 is the vector table's, 0xA000 the video memory's.
constexpr uint32_t erstes_segment = 0x1000, letztes_segment = 0xF000, segmentschritt = 0x1000;

uint8_t vektortabelle[1024];
Behandler behandler[256];
std::vector<Block> bloecke;
uint32_t naechstes_segment;

void eingebaute_bloecke() {
    bloecke = {{0x0000, vektortabelle, sizeof vektortabelle},
               {0xA000, vga_speicher, sizeof vga_speicher}};
    naechstes_segment = erstes_segment;
}

Block* block_bei(uint16_t seg) {
    if (bloecke.empty()) eingebaute_bloecke();
    for (auto& b : bloecke)
        if (b.seg == seg) return &b;
    return nullptr;
}

uint32_t naechster_wert = 1;
bool bereit = false;

void eingebaute_treiber() {
    bereit = true;
    setvect(0x10, {0xF000, 0xF065}, bios_video);
    setvect(0x33, {0xF000, 0x0033}, maustreiber);
}

void sicherstellen() {
    if (!bereit) eingebaute_treiber();
}

}  // namespace

FarPtr far_adresse(const void* p, uint32_t laenge) {
    if (bloecke.empty()) eingebaute_bloecke();
    auto* q = static_cast<const uint8_t*>(p);
    for (auto& b : bloecke)
        if (q >= b.basis && q < b.basis + b.laenge)
            return {b.seg, uint16_t(q - b.basis)};
    if (naechstes_segment == 0xA000) naechstes_segment += segmentschritt;
    // Another segment would be one in use: a far pointer would reach the
    // wrong memory. More static blocks than segments is the port's fault.
    if (naechstes_segment > letztes_segment) {
        std::fprintf(stderr, "zelmor: no segment left for a memory block of %u bytes (%zu blocks have one)\n",
                     laenge, bloecke.size());
        std::abort();
    }
    FarPtr a{uint16_t(naechstes_segment), 0};
    bloecke.push_back({a.seg, const_cast<uint8_t*>(q), laenge});
    naechstes_segment += segmentschritt;
    return a;
}

uint8_t* far_zeiger(FarPtr a, uint32_t n) {
    Block* b = block_bei(a.seg);
    if (!b || uint32_t(a.off) + n > b->laenge) return nullptr;
    return b->basis + a.off;
}

FarPtr getvect(uint8_t nr) {
    sicherstellen();
    const uint8_t* v = vektortabelle + 4 * nr;
    return {uint16_t(v[2] | v[3] << 8), uint16_t(v[0] | v[1] << 8)};
}

void setvect(uint8_t nr, FarPtr ziel, Behandler b) {
    uint8_t* v = vektortabelle + 4 * nr;
    v[0] = uint8_t(ziel.off);
    v[1] = uint8_t(ziel.off >> 8);
    v[2] = uint8_t(ziel.seg);
    v[3] = uint8_t(ziel.seg >> 8);
    behandler[nr] = b;
}

void int86(uint8_t nr, Regs& r) {
    sicherstellen();
    if (behandler[nr]) behandler[nr](r);
}

void dos_zuruecksetzen() {
    std::memset(vektortabelle, 0, sizeof vektortabelle);
    std::memset(behandler, 0, sizeof behandler);
    eingebaute_bloecke();
    eingebaute_treiber();
}

// The generator of the C standard's example: period 2^32, values 0..32767.
void dos_srand(uint32_t saat) { naechster_wert = saat; }

int16_t dos_rand() {
    naechster_wert = naechster_wert * 1103515245u + 12345u;
    return int16_t((naechster_wert / 65536u) % 32768u);
}
