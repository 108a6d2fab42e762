#include "pc/wirt.h"

#include "pc/dos.h"

namespace {
Wirt* traeger = nullptr;
}  // namespace

Wirt* pc_wirt() { return traeger; }

void pc_einschalten(Wirt* w) {
    traeger = w;
    if (!w) return;
    dos_zuruecksetzen();
    Regs textmodus;
    textmodus.ax = 3;
    int86(0x10, textmodus);
}
