#include "pc/maustreiber.h"

#include "pc/dos.h"
#include "pc/uhr.h"
#include "pc/wirt.h"

void maustreiber(Regs& r) {
    switch (r.ax) {
    case 0:  // reset: driver present, three buttons, cursor hidden
        r.ax = 0xFFFF;
        r.bx = 3;
        break;
    case 3: {  // position in the driver's 640 x 200 range, buttons
        delay(1);  // every poll lets machine time pass
        Wirt* w = pc_wirt();
        Zeiger z = w ? w->maus() : Zeiger{};
        r.bx = z.tasten;
        r.cx = uint16_t(z.x * 2);
        r.dx = uint16_t(z.y);
        break;
    }
    default:  // hide/show: the driver's own cursor is never drawn here
        break;
    }
}
