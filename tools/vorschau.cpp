#include "tools/vorschau.h"

#include <vector>

#include "common/png.h"

bool vorschau_png(const std::string& pfad, const Bild& bild, const std::array<uint8_t, 768>& palette,
                  int faktor, int breit, int hoch, bool durchsichtig) {
    breit *= faktor;
    hoch *= faktor;
    std::vector<uint32_t> pixel(size_t(breit) * hoch);
    for (int y = 0; y < hoch; ++y)
        for (int x = 0; x < breit; ++x) {
            const uint8_t i = bild.pix[size_t(y / faktor) * bild_breite + x / faktor];
            if (durchsichtig && i == 0) continue;
            uint32_t p = 0xFF000000u;
            for (int k = 0; k < 3; ++k)  // DAC level to 8 bits, as the window shows it
                p |= uint32_t((palette[i * 3 + k] * 255 + 31) / 63) << (16 - 8 * k);
            pixel[size_t(y) * breit + x] = p;
        }
    return png_schreiben(pfad.c_str(), breit, hoch, pixel.data(), durchsichtig);
}
