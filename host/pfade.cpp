/*
 * Rewrites relative path options in place against the directory current at the call, so it has to
 * run before anything changes directory.
 */
#include "host/pfade.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "pc/ende.h"

void pfade_festlegen(Optionen& o) {
    char puffer[4096];
    std::string hier, grund;
    if (getcwd(puffer, sizeof puffer))
        hier = puffer;
    else
        grund = std::strerror(errno);
    auto absolut = [&](std::string& pfad, const char* option) {
        // An absent option, "-" and an absolute path need no start directory, so they pass even
        // when getcwd failed.
        if (pfad.empty() || pfad == "-" || pfad[0] == '/') return;
        if (hier.empty()) {
            std::fprintf(stderr, "zelmor: cannot resolve %s %s: the current directory is unknown (%s)\n", option,
                         pfad.c_str(), grund.c_str());
            throw ProgrammEnde{2};
        }
        pfad = (std::filesystem::path(hier) / pfad).string();
    };
    absolut(o.shots, "--shots");
    absolut(o.script, "--script");
    absolut(o.wav, "--wav");
    absolut(o.record, "--record");
    absolut(o.replay, "--replay");
    // After a failed getcwd, hier is empty and shots stays empty.
    if (o.shots.empty()) o.shots = hier;
}
