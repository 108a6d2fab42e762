#pragma once
// Which rows of the picture differ from the last one shown: a changed
// pixel, or a colour the row uses whose value changed.
#include <array>
#include <cstdint>
#include <vector>

#include "host/schirmbild.h"

class Aenderungen {
public:
    // Compares with the last picture and remembers this one; zeilen[r] is 1
    // for every changed row. The first picture, one of another size, or
    // the first after vergessen(), changes every row. Returns how many changed.
    int vergleichen(const Schirmbild& bild, std::vector<uint8_t>& zeilen);
    void vergessen();

private:
    using Farbmenge = std::array<uint64_t, 4>;
    static Farbmenge verwendet(const uint8_t* zeile, int b);

    std::vector<uint8_t> punkte;
    int b = 0, h = 0;
    std::array<uint32_t, 256> farben{};
    std::vector<Farbmenge> benutzt;  // per row: the colours it uses
};
