#pragma once
// The picture scaled into the window's own pixels: whole multiples by
// nearest neighbour, and an output row or column that straddles a source
// pixel boundary blends the two source pixels in proportion. So pixels stay
// crisp and rows even at any size. Nothing here knows the window.
#include <cstdint>
#include <vector>

struct Flaeche {
    int x = 0, y = 0, b = 0, h = 0;
};

// Where the picture lies in an output of b x h pixels: at 4:3 (16:10 with
// square pixels), as large as fits, centred; the rest are black bars.
Flaeche bildflaeche(int b, int h, bool quadrat);

// One axis: for each output pixel the source pixel it starts in and the
// share (0..256) of the next one; for each source pixel the output pixels
// [von, bis) it reaches.
struct Achse {
    std::vector<uint16_t> quelle, anteil;
    std::vector<int> von, bis;
    int faktor = 0;  // a whole multiple (no blends), else 0
};
Achse achse_planen(int quelle, int ziel);

// The output rows [von, bis) that show any changed source row, blended
// boundary rows included; bands that meet are merged.
struct Streifen {
    int von, bis;
};
void streifen_finden(const Achse& zeilen, const std::vector<uint8_t>& geaendert, std::vector<Streifen>& aus);

// The plan for one picture size and output size, worked out once.
struct Skalierung {
    int quelle_b = 0, quelle_h = 0;
    Achse spalten, zeilen;
    std::vector<uint32_t> puffer;  // scratch: two scaled source rows
};
Skalierung skalierung_planen(int quelle_b, int quelle_h, int ziel_b, int ziel_h);

// Output rows [y0, y1) of the picture (0 its top row) from the source's
// colour indices through the palette table, which holds the output's own
// 32-bit pixel values (four 8-bit channels). ziel is the picture's top-left
// output pixel, zeile the output's row length in pixels.
void skalieren(Skalierung& s, const uint8_t* punkte, const uint32_t* palette, int y0, int y1,
               uint32_t* ziel, int zeile);
