// zelmor_fensterbild IN.png OUT.png WIDTH HEIGHT: a screenshot of the
// program (320 x 200, or the text screen's 640 x 200) as the window shows it
// at that size: through the window's own scaler, 4:3, letterboxed, crisp.
// For pictures that can be read on a web page.
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

#include "common/png.h"
#include "common/skalierer.h"

namespace {

int fehler(const char* was, const char* wo) {
    std::fprintf(stderr, "zelmor_fensterbild: %s %s\n", was, wo);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: zelmor_fensterbild IN.png OUT.png WIDTH HEIGHT\n");
        return 2;
    }
    const int ziel_b = std::atoi(argv[3]), ziel_h = std::atoi(argv[4]);
    if (ziel_b < 1 || ziel_h < 1 || ziel_b > 8192 || ziel_h > 8192) return fehler("bad size", argv[3]);

    png_image bild{};
    bild.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&bild, argv[1])) return fehler("cannot read", argv[1]);
    bild.format = PNG_FORMAT_BGRA;
    std::vector<uint32_t> pixel(size_t(bild.width) * bild.height);
    if (!png_image_finish_read(&bild, nullptr, pixel.data(), 0, nullptr)) return fehler("cannot read", argv[1]);

    // The screenshot came through the DAC: at most 256 colours, so it goes
    // back to indices and a palette for the scaler.
    std::map<uint32_t, uint8_t> nummer;
    std::vector<uint32_t> palette(256, 0xFF000000u);
    std::vector<uint8_t> punkte(pixel.size());
    for (size_t i = 0; i < pixel.size(); ++i) {
        auto [platz, neu] = nummer.try_emplace(pixel[i] | 0xFF000000u, uint8_t(nummer.size()));
        if (neu && nummer.size() > 256) return fehler("more than 256 colours in", argv[1]);
        palette[platz->second] = platz->first;
        punkte[i] = platz->second;
    }

    std::vector<uint32_t> aus(size_t(ziel_b) * ziel_h, 0xFF000000u);
    const Flaeche f = bildflaeche(ziel_b, ziel_h, false);
    Skalierung s = skalierung_planen(int(bild.width), int(bild.height), f.b, f.h);
    skalieren(s, punkte.data(), palette.data(), 0, f.h, &aus[size_t(f.y) * ziel_b + f.x], ziel_b);
    if (!png_schreiben(argv[2], ziel_b, ziel_h, aus.data())) return fehler("cannot write", argv[2]);
    return 0;
}
