/*
 * Keeps a room's seat as a small file per room code and side, with flock on the open descriptor as
 * the sign that a program holds it. The three functions handed out at the end share one Halt:
 * taking or writing a seat puts the locked descriptor there, and removal works on that one. A new
 * text is written, synced and locked under a temporary name before it gets the real one.
 */
#include "netz/ablage.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "common/xdg.h"

namespace {

// The seat's file this program holds, open and locked.
struct Halt {
    int fd = -1;
    std::string pfad;

    void lassen() {
        if (fd >= 0) close(fd);
        fd = -1;
        pfad.clear();
    }
    // The old descriptor goes first, and its lock with it. p must not refer to this object's own
    // pfad, which lassen empties.
    void halten(int f, const std::string& p) {
        lassen();
        fd = f;
        pfad = p;
    }
    ~Halt() { lassen(); }
};

std::string pfad_von(const std::string& ordner, const std::string& code, Sitz s) {
    return ordner + "/" + code + (s == Sitz::a ? ".a" : ".b");
}

// Makes the folder and those above it, for its owner alone.
bool ordner_machen(const std::string& ordner) {
    // For "/x/y" this makes "/x", then "/x/y"; a folder that exists already is passed over.
    for (size_t p = 1; p <= ordner.size(); ++p) {
        if (p < ordner.size() && ordner[p] != '/') continue;
        const std::string teil = ordner.substr(0, p);
        if (mkdir(teil.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    return true;
}

// Reads errno, so it has to be called before a close or unlink can change it.
std::string warum(const std::string& was, const std::string& pfad) {
    return "cannot " + was + " " + pfad + ": " + std::strerror(errno);
}

// A rename or unlink leaves the open descriptor on the old file, so inode and device are compared
// with what the path names now.
bool derselbe(int fd, const std::string& pfad) {
    struct stat offen, da;
    return fstat(fd, &offen) == 0 && stat(pfad.c_str(), &da) == 0 && offen.st_ino == da.st_ino &&
           offen.st_dev == da.st_dev;
}

// The file at pfad, open and locked: its descriptor; or -1 with errno
// ENOENT when there is none, EWOULDBLOCK when another program holds it.
int sperren(const std::string& pfad) {
    for (int versuch = 0; versuch < 8; ++versuch) {
        const int fd = open(pfad.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return -1;
        if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int e = errno;
            close(fd);
            errno = e;
            return -1;
        }
        // Replaced or removed before the lock was had: the one there now counts.
        if (derselbe(fd, pfad)) return fd;
        close(fd);
    }
    // Eight lost races in a row count as a seat held elsewhere.
    errno = EWOULDBLOCK;
    return -1;
}

std::optional<std::string> nehmen(Halt& halt, const std::string& ordner, const std::string& code,
                                  std::string& fehler) {
    if (ordner.empty()) return std::nullopt;
    for (Sitz s : {Sitz::a, Sitz::b}) {
        const std::string pfad = pfad_von(ordner, code, s);
        const int fd = sperren(pfad);
        if (fd < 0) {
            // A missing or held seat is passed over for the next; when both are, the result is
            // nullopt with fehler untouched.
            if (errno == ENOENT || errno == EWOULDBLOCK) continue;
            fehler = warum("read", pfad);
            return std::nullopt;
        }
        // The file is small; a larger one is no file of ours and reads as damaged.
        std::string text(4096, '\0');
        const ssize_t n = read(fd, text.data(), text.size());
        if (n < 0) {
            fehler = warum("read", pfad);
            close(fd);
            return std::nullopt;
        }
        text.resize(size_t(n));
        halt.halten(fd, pfad);
        return text;
    }
    return std::nullopt;
}

std::string schreiben(Halt& halt, const std::string& ordner, const std::string& code, Sitz s,
                      const std::string& text) {
    if (ordner.empty()) return "no home folder to keep the room's seat in";
    if (!ordner_machen(ordner)) return warum("make", ordner);
    const std::string pfad = pfad_von(ordner, code, s);
    std::string temp = pfad + ".XXXXXX";
    const int fd = mkstemp(temp.data());  // mode 0600
    if (fd < 0) return warum("write", pfad);
    bool ok = write(fd, text.data(), text.size()) == ssize_t(text.size()) && fsync(fd) == 0 &&
              flock(fd, LOCK_EX | LOCK_NB) == 0;
    std::string w = ok ? "" : warum("write", pfad);
    // link fails with EEXIST where rename would replace the file silently, so a held seat is
    // noticed.
    if (ok && link(temp.c_str(), pfad.c_str()) == 0) {
        unlink(temp.c_str());
    } else if (ok && errno == EEXIST) {
        // One there already: replaced, unless a running program holds it.
        const bool eigen = halt.pfad == pfad;
        // flock would refuse a second descriptor even within this program, so its own file is not
        // locked again.
        const int alt = eigen ? -1 : sperren(pfad);
        if (!eigen && alt < 0 && errno == EWOULDBLOCK)
            w = "another program on this machine holds seat " + std::string(s == Sitz::a ? "a" : "b") + " of room " +
                code;
        else if (std::rename(temp.c_str(), pfad.c_str()) != 0)
            w = warum("write", pfad);
        // Kept locked until after the rename, so that nobody takes the old file meanwhile.
        if (alt >= 0) close(alt);
    } else if (ok) {
        w = warum("write", pfad);
    }
    if (w.empty()) {
        // The lock belongs to the open file and not to its name, so it outlasts link and rename.
        halt.halten(fd, pfad);
        return "";
    }
    close(fd);
    unlink(temp.c_str());
    return w;
}

}  // namespace

std::string ablage_standardordner() {
    const std::string ordner = xdg_ordner("XDG_STATE_HOME", ".local/state");
    return ordner.empty() ? "" : ordner + "/zelmor/rooms";
}

Ablage ablage_ordner(const std::string& ordner) {
    auto halt = std::make_shared<Halt>();
    return {
        [halt, ordner](const std::string& code, std::string& fehler) { return nehmen(*halt, ordner, code, fehler); },
        [halt, ordner](const std::string& code, Sitz s, const std::string& text) {
            return schreiben(*halt, ordner, code, s, text);
        },
        [halt] {
            // Unlinked while still locked, and only if the path still names the held file; a
            // replacement stays.
            if (halt->fd >= 0 && derselbe(halt->fd, halt->pfad)) unlink(halt->pfad.c_str());
            halt->lassen();
        },
    };
}
