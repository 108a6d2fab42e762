#include "netz/ablage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/xdg.h"

namespace {

// Makes the folder and those above it, for its owner alone.
bool ordner_machen(const std::string& ordner) {
    for (size_t p = 1; p <= ordner.size(); ++p) {
        if (p < ordner.size() && ordner[p] != '/') continue;
        const std::string teil = ordner.substr(0, p);
        if (mkdir(teil.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    return true;
}

std::string warum(const std::string& was, const std::string& pfad) {
    return "cannot " + was + " " + pfad + ": " + std::strerror(errno);
}

std::string schreiben(const std::string& ordner, const std::string& code, const std::string& text) {
    if (ordner.empty()) return "no home folder to keep the room's file in";
    if (!ordner_machen(ordner)) return warum("make", ordner);
    const std::string pfad = ordner + "/" + code;
    std::string temp = pfad + ".XXXXXX";
    const int fd = mkstemp(temp.data());  // mode 0600
    if (fd < 0) return warum("write", pfad);
    bool ok = write(fd, text.data(), text.size()) == ssize_t(text.size()) && fsync(fd) == 0;
    ok = close(fd) == 0 && ok;
    if (ok && std::rename(temp.c_str(), pfad.c_str()) == 0) return "";
    std::string w = warum("write", pfad);
    unlink(temp.c_str());
    return w;
}

std::optional<std::string> lesen(const std::string& ordner, const std::string& code, std::string& fehler) {
    if (ordner.empty()) return std::nullopt;
    const std::string pfad = ordner + "/" + code;
    const int fd = open(pfad.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) fehler = warum("read", pfad);
        return std::nullopt;
    }
    // The file is small; a larger one is no file of ours and reads as damaged.
    std::string text(4096, '\0');
    const ssize_t n = read(fd, text.data(), text.size());
    if (n < 0) fehler = warum("read", pfad);
    close(fd);
    if (n < 0) return std::nullopt;
    text.resize(size_t(n));
    return text;
}

}  // namespace

std::string ablage_standardordner() {
    const std::string ordner = xdg_ordner("XDG_STATE_HOME", ".local/state");
    return ordner.empty() ? "" : ordner + "/zelmor/rooms";
}

Ablage ablage_ordner(const std::string& ordner) {
    return {
        [ordner](const std::string& code, std::string& fehler) { return lesen(ordner, code, fehler); },
        [ordner](const std::string& code, const std::string& text) { return schreiben(ordner, code, text); },
        [ordner](const std::string& code) {
            if (!ordner.empty()) unlink((ordner + "/" + code).c_str());
        },
    };
}
