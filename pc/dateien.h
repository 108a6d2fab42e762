#pragma once
// DOS file names: DOS matched them without regard to case, so a data set
// copied from a FAT medium as "zel.000" or "Zel.000" must still be found.
#include <cstdio>

// Opens a file for reading in byte mode: the exact name first, else the
// first name in sorted order in the current directory that differs only in
// case. A name with a folder in it is taken exactly. Only a regular file
// counts: anything else (a named pipe, a device, a folder) is missing, with
// one warning line a name. nullptr when none opens.
std::FILE* dos_oeffnen(const char* name);
