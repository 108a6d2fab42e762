#include "common/ersatzdatei.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

int ersatz_anlegen(const std::string& ziel, std::string& temp, std::optional<mode_t> modus) {
    const std::filesystem::path p(ziel);
    std::string name = ".";
    name += p.filename().string();
    name += ".XXXXXX";
    temp = (p.parent_path() / name).string();
    int fd = mkstemp(temp.data());
    if (fd < 0) return -1;
    if (!modus) {
        const mode_t maske = umask(0);
        umask(maske);
        modus = 0666 & ~maske;
    }
    if (fchmod(fd, *modus) != 0) {
        const int e = errno;
        close(fd);
        unlink(temp.c_str());
        errno = e;
        return -1;
    }
    return fd;
}

bool ersatz_einsetzen(const std::string& temp, const std::string& ziel, bool gut) {
    if (gut && std::rename(temp.c_str(), ziel.c_str()) == 0) return true;
    const int e = errno;
    unlink(temp.c_str());
    errno = e ? e : EIO;
    return false;
}
