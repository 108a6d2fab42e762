#include "pc/textschirm.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "pc/codeseite.h"
#include "pc/dos.h"
#include "pc/wirt.h"

char textschirm[25][80];

namespace {
int spalte = 0, zeile = 0;
}

void clrscr() {
    std::memset(textschirm, ' ', sizeof textschirm);
    spalte = zeile = 0;
}

void textmode(int modus) {
    Regs r;
    r.ax = uint16_t(modus & 0xFF);
    int86(0x10, r);
    clrscr();
}

void gotoxy(int x, int y) {
    if (x >= 1 && x <= 80 && y >= 1 && y <= 25) {
        spalte = x - 1;
        zeile = y - 1;
    }
}

void tprintf(const char* fmt, ...) {
    char text[512];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(text, sizeof text, fmt, args);
    va_end(args);
    for (const char* p = text; *p; ++p) {
        if (*p == '\n' || spalte >= 80) {
            spalte = 0;
            if (zeile < 24) ++zeile;
            if (*p == '\n') continue;
        }
        if (*p == '\r') {
            spalte = 0;
            continue;
        }
        textschirm[zeile][spalte++] = *p;
    }
    // The screen holds the code page; a terminal reads UTF-8.
    std::string aus = cp437_utf8(text);
    if (aus.empty() || aus.back() != '\n') aus += '\n';
    std::fputs(aus.c_str(), stdout);
    std::fflush(stdout);
}

int getch() {
    Wirt* w = pc_wirt();
    return w ? w->taste_warten() : 0;
}
