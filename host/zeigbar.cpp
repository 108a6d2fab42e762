/*
 * Builds the escaped text byte by byte; byte 0x1B comes out as \x1B.
 */
#include "host/zeigbar.h"

#include <cstdio>
#include <cstring>

std::string zeigbar(std::string_view text, size_t hoechstens) {
    std::string aus;
    for (unsigned char c : text) {
        char teil[8] = {char(c), 0};
        if (c == '\\')
            std::strcpy(teil, "\\\\");
        else if (c < 0x20 || c >= 0x7F)
            std::snprintf(teil, sizeof teil, "\\x%02X", c);
        // An escape goes in whole or not at all; the dots exceed hoechstens.
        if (aus.size() + std::strlen(teil) > hoechstens) return aus + "...";
        aus += teil;
    }
    return aus;
}
