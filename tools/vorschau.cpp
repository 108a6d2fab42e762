#include "tools/vorschau.h"

#include <vector>

#include "common/dac.h"
#include "common/png.h"

std::vector<uint32_t> vorschau_pixel(const Bild& bild, const std::array<uint8_t, 768>& palette, int faktor,
                                     int breit, int hoch, bool durchsichtig) {
    breit *= faktor;
    hoch *= faktor;
    std::vector<uint32_t> pixel(size_t(breit) * hoch);
    for (int y = 0; y < hoch; ++y)
        for (int x = 0; x < breit; ++x) {
            const uint8_t i = bild.pix[size_t(y / faktor) * bild_breite + x / faktor];
            if (durchsichtig && i == 0) continue;
            pixel[size_t(y) * breit + x] = dac_farbe(&palette[i * 3]);  // as the window shows it
        }
    return pixel;
}

bool vorschau_png(const std::string& pfad, const Bild& bild, const std::array<uint8_t, 768>& palette,
                  int faktor, int breit, int hoch, bool durchsichtig) {
    return png_schreiben(pfad.c_str(), breit * faktor, hoch * faktor,
                         vorschau_pixel(bild, palette, faktor, breit, hoch, durchsichtig).data(), durchsichtig);
}
