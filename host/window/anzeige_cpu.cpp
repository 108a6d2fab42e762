// The picture drawn by the CPU into the window's framebuffer (on X11 shared
// memory with the server): only the rows that changed are scaled and sent.
#include <vector>

#include "common/skalierer.h"
#include "host/window/aenderungen.h"
#include "host/window/anzeige.h"

namespace {

// The scaler blends each byte on its own: four 8-bit channels a pixel.
bool passt(Uint32 format) {
    if (SDL_BYTESPERPIXEL(format) == 4 && SDL_PIXELLAYOUT(format) == SDL_PACKEDLAYOUT_8888) return true;
    SDL_SetError("pixels of %s", SDL_GetPixelFormatName(format));
    return false;
}

class AnzeigeCpu : public Anzeige {
public:
    explicit AnzeigeCpu(SDL_Window* f, bool q) : fenster(f), quadrat(q) {}

    bool zeigen(const Schirmbild& bild, bool alles) override {
        SDL_Surface* s = SDL_GetWindowSurface(fenster);
        if (!s || !passt(s->format->format)) return false;
        // A new surface (the window's size changed) or another picture size: all anew.
        if (alles || s != flaeche || s->w != flaeche_b || s->h != flaeche_h || bild.b != plan.quelle_b ||
            bild.h != plan.quelle_h) {
            alles = true;
            flaeche = s;
            flaeche_b = s->w;
            flaeche_h = s->h;
            ort = bildflaeche(s->w, s->h, quadrat);
            plan = skalierung_planen(bild.b, bild.h, ort.b, ort.h);
            aenderungen.vergessen();
        }
        if (aenderungen.vergleichen(bild, zeilen) == 0 && !alles) return true;

        for (int i = 0; i < 256; ++i) {
            uint32_t f = bild.farben[i];
            palette[i] = SDL_MapRGB(s->format, uint8_t(f >> 16), uint8_t(f >> 8), uint8_t(f));
        }
        if (alles) SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0, 0, 0));
        streifen_finden(plan.zeilen, zeilen, streifen);
        if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return false;
        int zeile = s->pitch / 4;
        uint32_t* ecke = static_cast<uint32_t*>(s->pixels) + ort.y * zeile + ort.x;
        rechtecke.clear();
        for (const Streifen& st : streifen) {
            skalieren(plan, bild.punkte, palette, st.von, st.bis, ecke, zeile);
            rechtecke.push_back({ort.x, ort.y + st.von, ort.b, st.bis - st.von});
        }
        if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
        int fehler = alles ? SDL_UpdateWindowSurface(fenster)
                           : SDL_UpdateWindowSurfaceRects(fenster, rechtecke.data(), int(rechtecke.size()));
        return fehler == 0;
    }

    void ausgabe(int& b, int& h) override { SDL_GetWindowSizeInPixels(fenster, &b, &h); }

private:
    SDL_Window* fenster;
    bool quadrat;
    SDL_Surface* flaeche = nullptr;
    int flaeche_b = 0, flaeche_h = 0;
    Flaeche ort;
    Skalierung plan;
    Aenderungen aenderungen;
    std::vector<uint8_t> zeilen;
    std::vector<Streifen> streifen;
    std::vector<SDL_Rect> rechtecke;
    uint32_t palette[256];
};

}  // namespace

// The window's format is asked first: a framebuffer once made would stay
// in the way of the renderer that takes over.
std::unique_ptr<Anzeige> anzeige_cpu(SDL_Window* fenster, bool quadrat) {
    if (!passt(SDL_GetWindowPixelFormat(fenster))) return nullptr;
    SDL_Surface* s = SDL_GetWindowSurface(fenster);
    if (!s || !passt(s->format->format)) return nullptr;
    return std::make_unique<AnzeigeCpu>(fenster, quadrat);
}
