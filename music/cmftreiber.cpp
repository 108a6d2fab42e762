/*
 * Finds the FM driver's interrupt and wraps its numbered functions. cmf_use has to come first: it
 * stores the interrupt number that the later calls go through and hands the driver the address of
 * cmf_status. cmf_play_song then reads the song's header, sets the clock and the instruments, and
 * starts the music.
 */
#include "music/cmftreiber.h"

#include <bit>
#include <cstring>

static_assert(std::endian::native == std::endian::little, "the header is read as it lies in memory");

uint16_t cmf_irq = 0;
uint8_t cmfdriver_ok = 0;
uint8_t cmf_status = 0;

namespace {

constexpr uint32_t pit_hz = 1193180;

uint16_t aufruf(uint16_t funktion, Regs r = {}) {
    r.bx = funktion;
    int86(uint8_t(cmf_irq), r);
    return r.ax;
}

bool kopf_lesen(FarPtr cmf_buffer, __CA& kopf) {
    const uint8_t* p = far_zeiger(cmf_buffer, sizeof kopf);
    if (p) std::memcpy(&kopf, p, sizeof kopf);
    return p;
}

}  // namespace

uint8_t cmfinit() {
    for (uint16_t nr = 0x80; nr <= 0xBF; ++nr) {
        // Only the segment of the vector matters; the name is looked for at offset 0x103 in it.
        const uint8_t* name = far_zeiger({getvect(uint8_t(nr)).seg, 0x103}, 5);
        if (!name || std::memcmp(name, "FMDRV", 5) != 0) continue;
        // Stored before the reset below, because aufruf calls through cmf_irq. The first match
        // ends the search even if its reset fails.
        cmf_irq = nr;
        return aufruf(8) == 0;
    }
    return 0;
}

void cmf_use() {
    cmfdriver_ok = cmfinit();
    if (cmfdriver_ok) cmf_set_status_byte();
}

void cmf_set_status_byte() {
    FarPtr a = far_adresse(&cmf_status, 1);
    aufruf(1, {.ax = a.off, .dx = a.seg});
}

uint8_t _cmf_set_instruments(FarPtr cmf_buffer) {
    __CA kopf;
    if (!kopf_lesen(cmf_buffer, kopf)) return 0;
    uint8_t anzahl = uint8_t(kopf.c_itot);
    if (anzahl == 0) return 1;
    if (anzahl >= 128) return 0;
    aufruf(2, {.ax = uint16_t(cmf_buffer.off + kopf.c_iofs), .cx = anzahl, .dx = cmf_buffer.seg});
    return 1;
}

void cmf_set_driverclock(uint16_t frequency) {
    // Without a frequency there is no divisor; the driver keeps its clock.
    if (frequency == 0) return;
    // The timer's divisor, rounded down: 96 ticks per second give 1193180 / 96 = 12428.
    aufruf(4, {.ax = uint16_t(pit_hz / frequency)});
}

void cmf_set_transposeofs(int16_t offset) { aufruf(5, {.ax = uint16_t(offset)}); }

uint8_t cmf_play_song(FarPtr cmf_buffer) {
    __CA kopf;
    if (!kopf_lesen(cmf_buffer, kopf) || kopf.c_clock == 0) return 0;
    cmf_set_driverclock(kopf.c_clock);
    if (!_cmf_set_instruments(cmf_buffer)) return 0;
    // c_mofs is passed without cmf_buffer.off, so the song must start at offset 0 of its segment.
    return aufruf(6, {.ax = kopf.c_mofs, .dx = cmf_buffer.seg}) == 0;
}

uint16_t cmf_stop() { return aufruf(7); }

uint16_t cmf_reset() { return aufruf(8); }

void cmf_terminate() { aufruf(1, {.ax = 0, .dx = 0}); }
