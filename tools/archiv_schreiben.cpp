#include "tools/archiv_schreiben.h"

std::vector<uint8_t> archiv_daten(const std::vector<Bild>& saetze) {
    std::vector<uint8_t> d{uint8_t(saetze.size() - 1)};
    for (const Bild& b : saetze) {
        d.insert(d.end(), b.farben.begin(), b.farben.end());
        d.insert(d.end(), b.pix.begin(), b.pix.end());
    }
    return d;
}
