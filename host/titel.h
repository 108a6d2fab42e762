#pragma once
// The title a host in real time shows: "ZELMOR", or for two seconds the
// last message (the volume, a picture's name, "no music").
#include <cstdint>
#include <string>

class Titel {
public:
    void melden(std::string text, uint64_t jetzt_ms);
    // The title to show at jetzt_ms; true when it is not the one shown so far.
    bool pflegen(uint64_t jetzt_ms, std::string& titel) const;

private:
    std::string meldung;
    uint64_t seit = 0;
};
