#pragma once
// The run-time library's text screen: 80 x 25 characters, shown in the
// window in the look of a DOS text screen and echoed to standard output.
#include <cstdint>

void textmode(int modus);
void gotoxy(int x, int y);         // 1-based, as the run-time library counts
void tprintf(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void clrscr();
int getch();                       // waits for a key (pc/wirt.h)

extern char textschirm[25][80];
