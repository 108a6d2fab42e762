#pragma once
// Small CMF songs for the music tests, benchmarks and fuzz seeds.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

// A song file: the 40-byte header, `anzahl` copies of one plain instrument
// right after it, then the music block.
inline std::string cmf_lied(const std::vector<uint8_t>& musik, uint16_t clock = 100, uint16_t anzahl = 1) {
    static const uint8_t instrument[16] = {0x01, 0x11, 0x4F, 0x00, 0xF1, 0xD2, 0x53, 0x74, 0x00, 0x00, 0x06};
    std::string d(40, '\0');
    auto wort = [&](size_t pos, uint16_t w) {
        d[pos] = char(w & 0xFF);
        d[pos + 1] = char(w >> 8);
    };
    std::memcpy(d.data(), "CTMF", 4);
    wort(4, 0x0101);
    wort(6, 40);
    wort(8, uint16_t(40 + 16 * (anzahl & 0xFF)));
    wort(10, 48);
    wort(12, clock);
    wort(36, anzahl);
    for (int i = 0; i < (anzahl & 0xFF); ++i) d.append(reinterpret_cast<const char*>(instrument), 16);
    d.append(musik.begin(), musik.end());
    return d;
}

// One second at clock 100 on instrument 0: notes ended by note-offs 0x8n,
// one of them in running status, then the end of the track.
inline const std::vector<uint8_t> eine_sekunde = {
    0x00, 0xC0, 0x00,
    0x00, 0x90, 0x3C, 0x7F,
    0x00, 0x3E, 0x7F,
    0x32, 0x80, 0x3C, 0x40,
    0x00, 0x3E, 0x40,
    0x00, 0x90, 0x40, 0x7F,
    0x32, 0x80, 0x40, 0x40,
    0x00, 0xFF, 0x2F, 0x00,
};
