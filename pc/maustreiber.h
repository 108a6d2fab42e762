#pragma once
// The mouse driver (interrupt 33h, functions 0, 2 and 3) over the mouse
// hardware of the host (pc/wirt.h). Installed at every start of the PC.
struct Regs;
void maustreiber(Regs& r);
