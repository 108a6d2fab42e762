#include "pc/dateien.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <set>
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

// A named pipe, a device or a folder in place of a data file would block
// the game or never end: opened without waiting, anything but a regular
// file counts as missing, said once a name.
std::FILE* oeffnen(const char* name) {
    int fd = open(name, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        static std::set<std::string> gemeldet;
        if (gemeldet.insert(name).second)
            std::fprintf(stderr, "zelmor: %s is not a regular file; the game takes it as missing\n", name);
        return nullptr;
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    std::FILE* f = fdopen(fd, "rb");
    if (!f) close(fd);
    return f;
}

}  // namespace

std::FILE* dos_oeffnen(const char* name) {
    if (std::FILE* f = oeffnen(name)) return f;
    if (!*name || std::strchr(name, '/')) return nullptr;
    for (const std::string& n : kandidaten(name))
        if (n != name)
            if (std::FILE* f = oeffnen(n.c_str())) return f;
    return nullptr;
}
