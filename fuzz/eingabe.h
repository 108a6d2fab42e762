#pragma once
// Hands a fuzz input to a loader that reads files: one file per process.
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

inline const char* als_datei(const uint8_t* daten, size_t n) {
    static const std::string pfad = "/tmp/zelmor-fuzz-" + std::to_string(getpid());
    FILE* f = std::fopen(pfad.c_str(), "wb");
    if (!f) return pfad.c_str();
    std::fwrite(daten, 1, n, f);
    std::fclose(f);
    return pfad.c_str();
}
