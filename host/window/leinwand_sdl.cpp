#include "host/window/leinwand.h"

namespace {

// The scaler blends each byte on its own: four 8-bit channels a pixel.
bool passt(Uint32 format) {
    if (SDL_BYTESPERPIXEL(format) == 4 && SDL_PIXELLAYOUT(format) == SDL_PACKEDLAYOUT_8888) return true;
    SDL_SetError("pixels of %s", SDL_GetPixelFormatName(format));
    return false;
}

class LeinwandSdl : public Leinwand {
public:
    explicit LeinwandSdl(SDL_Window* f) : fenster(f) {}

    uint32_t* pixel(int& b, int& h, int& zeile, bool& neu) override {
        flaeche = SDL_GetWindowSurface(fenster);
        if (!flaeche || !passt(flaeche->format->format)) return nullptr;
        neu = flaeche != zuletzt || flaeche->w != b_zuletzt || flaeche->h != h_zuletzt;
        zuletzt = flaeche;
        b = b_zuletzt = flaeche->w;
        h = h_zuletzt = flaeche->h;
        zeile = flaeche->pitch / 4;
        return static_cast<uint32_t*>(flaeche->pixels);
    }

    uint32_t farbe(uint32_t rgb) override {
        return SDL_MapRGB(flaeche->format, uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb));
    }

    bool senden(const std::vector<SDL_Rect>& rechtecke, bool alles) override {
        return (alles ? SDL_UpdateWindowSurface(fenster)
                      : SDL_UpdateWindowSurfaceRects(fenster, rechtecke.data(), int(rechtecke.size()))) == 0;
    }

private:
    SDL_Window* fenster;
    SDL_Surface* flaeche = nullptr;
    SDL_Surface* zuletzt = nullptr;
    int b_zuletzt = 0, h_zuletzt = 0;
};

}  // namespace

// The window's format is asked first: a framebuffer once made would stay
// in the way of the renderer that takes over.
std::unique_ptr<Leinwand> leinwand_sdl(SDL_Window* fenster) {
    if (!passt(SDL_GetWindowPixelFormat(fenster))) return nullptr;
    SDL_Surface* s = SDL_GetWindowSurface(fenster);
    if (!s || !passt(s->format->format)) return nullptr;
    return std::make_unique<LeinwandSdl>(fenster);
}
