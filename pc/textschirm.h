#pragma once
// The run-time library's text screen: 80 x 25 characters of the PC's code
// page, each line also echoed to standard output in UTF-8. The host shows
// it as it likes.
#include <cstdint>

void textmode(int modus);
void gotoxy(int x, int y);         // 1-based, as the run-time library counts
void tprintf(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void clrscr();
int getch();                       // waits for a key (pc/wirt.h)

extern char textschirm[25][80];
