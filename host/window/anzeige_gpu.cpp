// The picture handed to SDL's renderer at its own size; the GPU scales it.
#include <algorithm>
#include <cctype>
#include <vector>

#include "common/skalierer.h"
#include "host/aenderungen.h"
#include "host/ohne_fehlerausgabe.h"
#include "host/window/anzeige.h"
#include "host/window/x11.h"

namespace {

// SDL's own software renderer, or a GL drawn by a software rasterizer
// (Mesa's llvmpipe, softpipe, swrast; "Software Rasterizer" elsewhere):
// no GPU, and slower than the CPU path. A GL that does not say what draws
// it counts as none too.
bool ohne_gpu(SDL_Renderer* r, std::string& name) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(r, &info) != 0) return true;
    name = info.name;
    if ((info.flags & SDL_RENDERER_SOFTWARE) || name == "software") return true;
    if (name.rfind("opengl", 0) != 0) return false;
    using GlGetString = const unsigned char* (*)(unsigned);
    auto gl_get_string = reinterpret_cast<GlGetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned gl_renderer = 0x1F01;
    const unsigned char* text = gl_get_string && SDL_GL_GetCurrentContext() ? gl_get_string(gl_renderer) : nullptr;
    if (!text) return true;
    std::string gl = reinterpret_cast<const char*>(text);
    name += " on " + gl;
    std::transform(gl.begin(), gl.end(), gl.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    for (const char* s : {"llvmpipe", "softpipe", "swrast", "software rasterizer"})
        if (gl.find(s) != std::string::npos) return true;
    return false;
}

class AnzeigeGpu : public Anzeige {
public:
    AnzeigeGpu(SDL_Renderer* r, bool q) : renderer(r), quadrat(q) {}

    ~AnzeigeGpu() override {
        if (zwischen) SDL_DestroyTexture(zwischen);
        if (quelle) SDL_DestroyTexture(quelle);
        SDL_DestroyRenderer(renderer);
    }

    bool zeigen(const Schirmbild& bild, bool alles) override {
        hat_gesendet = false;
        if (!quelle || bild.b != quelle_b || bild.h != quelle_h) {
            if (quelle) SDL_DestroyTexture(quelle);
            quelle_b = bild.b;
            quelle_h = bild.h;
            quelle = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                       quelle_b, quelle_h);
            if (!quelle) return false;
            SDL_SetTextureScaleMode(quelle, SDL_ScaleModeNearest);
            aenderungen.vergessen();
        }
        if (aenderungen.vergleichen(bild, zeilen) == 0 && !alles) return true;
        hochladen(bild);
        zeichnen();
        hat_gesendet = true;
        return true;
    }

    void ausgabe(int& b, int& h) override { SDL_GetRendererOutputSize(renderer, &b, &h); }

private:
    // Only the stretch of rows from the first changed to the last.
    void hochladen(const Schirmbild& bild) {
        auto erste = std::find(zeilen.begin(), zeilen.end(), 1);
        if (erste == zeilen.end()) return;
        int von = int(erste - zeilen.begin());
        int bis = int(zeilen.rend() - std::find(zeilen.rbegin(), zeilen.rend(), 1));
        SDL_Rect r{0, von, bild.b, bis - von};
        void* pixel;
        int pitch;
        if (SDL_LockTexture(quelle, &r, &pixel, &pitch) != 0) return;
        for (int y = von; y < bis; ++y) {
            uint32_t* aus = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixel) + (y - von) * pitch);
            const uint8_t* q = bild.punkte + y * bild.b;
            for (int x = 0; x < bild.b; ++x) aus[x] = bild.farben[q[x]];
        }
        SDL_UnlockTexture(quelle);
    }

    // Nearest neighbour to a whole multiple on each axis, then smoothed
    // down to the output: crisp pixels without uneven rows.
    void zeichnen() {
        int b, h;
        SDL_GetRendererOutputSize(renderer, &b, &h);
        Flaeche f = bildflaeche(b, h, quadrat);
        SDL_Rect ziel{f.x, f.y, f.b, f.h};
        int breite = quelle_b * std::max(1, (f.b + quelle_b - 1) / quelle_b);
        int hoehe = quelle_h * std::max(1, (f.h + quelle_h - 1) / quelle_h);
        if (!zwischen || zw_b != breite || zw_h != hoehe) {
            if (zwischen) SDL_DestroyTexture(zwischen);
            zw_b = breite;
            zw_h = hoehe;
            zwischen = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, zw_b, zw_h);
            if (zwischen) SDL_SetTextureScaleMode(zwischen, SDL_ScaleModeLinear);
        }
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        if (zwischen && SDL_SetRenderTarget(renderer, zwischen) == 0) {
            SDL_RenderCopy(renderer, quelle, nullptr, nullptr);
            SDL_SetRenderTarget(renderer, nullptr);
            SDL_RenderClear(renderer);
            SDL_RenderCopy(renderer, zwischen, nullptr, &ziel);
        } else {
            SDL_RenderCopy(renderer, quelle, nullptr, &ziel);
        }
        SDL_RenderPresent(renderer);
    }

    SDL_Renderer* renderer;
    bool quadrat;
    SDL_Texture* quelle = nullptr;
    SDL_Texture* zwischen = nullptr;
    int quelle_b = 0, quelle_h = 0, zw_b = 0, zw_h = 0;
    Aenderungen aenderungen;
    std::vector<uint8_t> zeilen;
};

}  // namespace

std::unique_ptr<Anzeige> anzeige_gpu(SDL_Window* fenster, bool quadrat, bool nur_gpu, std::string& name) {
    X11GlWache wache(fenster);
    SDL_Renderer* r;
    {
        // GL drivers report their failed probes on standard error.
        OhneFehlerausgabe still;
        r = SDL_CreateRenderer(fenster, -1, SDL_RENDERER_ACCELERATED);
    }
    if (!r && nur_gpu) {
        name = "no accelerated renderer";
        return nullptr;
    }
    if (!r) r = SDL_CreateRenderer(fenster, -1, SDL_RENDERER_SOFTWARE);
    if (!r) return nullptr;
    bool ohne = ohne_gpu(r, name);
    if (ohne && nur_gpu) {
        SDL_DestroyRenderer(r);
        return nullptr;
    }
    return std::make_unique<AnzeigeGpu>(r, quadrat);
}
