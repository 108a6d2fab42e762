#include "pc/dateien.h"

#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <string>
#include <vector>

namespace {

char klein(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

bool gleich_ohne_fall(const char* a, const char* b) {
    for (; *a && *b; ++a, ++b)
        if (klein(*a) != klein(*b)) return false;
    return *a == *b;
}

// Names in the current directory that match without regard to case, sorted.
std::vector<std::string> kandidaten(const char* name) {
    std::vector<std::string> treffer;
    DIR* d = opendir(".");
    if (!d) return treffer;
    while (const dirent* e = readdir(d))
        if (gleich_ohne_fall(e->d_name, name)) treffer.emplace_back(e->d_name);
    closedir(d);
    std::sort(treffer.begin(), treffer.end());
    return treffer;
}

}  // namespace

std::FILE* dos_oeffnen(const char* name) {
    if (std::FILE* f = std::fopen(name, "rb")) return f;
    if (!*name || std::strchr(name, '/')) return nullptr;
    for (const std::string& n : kandidaten(name))
        if (std::FILE* f = std::fopen(n.c_str(), "rb")) return f;
    return nullptr;
}
