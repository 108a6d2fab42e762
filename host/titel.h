#pragma once
// The title a host in real time shows: "ZELMOR", or for two seconds the
// last message (the volume, a picture's name, "no music"), else a notice
// that stands until it is taken back.
#include <cstdint>
#include <string>
#include <utility>

class Titel {
public:
    void melden(std::string text, uint64_t jetzt_ms);
    void hinweisen(std::string text) { hinweis = std::move(text); }
    // The title to show at jetzt_ms; true when it is not the one shown so far.
    bool pflegen(uint64_t jetzt_ms, std::string& titel) const;

private:
    std::string meldung, hinweis;
    uint64_t seit = 0;
};
