// The picture drawn by the CPU into the window's pixels (host/window/
// leinwand.h): only the rows that changed are scaled and sent.
#include <vector>

#include "common/skalierer.h"
#include "host/aenderungen.h"
#include "host/window/anzeige.h"
#include "host/window/leinwand.h"

namespace {

class AnzeigeCpu : public Anzeige {
public:
    AnzeigeCpu(SDL_Window* f, std::unique_ptr<Leinwand> l, bool q) : fenster(f), leinwand(std::move(l)), quadrat(q) {}

    bool zeigen(const Schirmbild& bild, bool alles) override {
        hat_gesendet = false;
        int b, h, zeile;
        bool neu;
        uint32_t* pixel = leinwand->pixel(b, h, zeile, neu);
        if (!pixel) return false;
        // New pixels (the window's size changed) or another picture size: all anew.
        if (alles || neu || bild.b != plan.quelle_b || bild.h != plan.quelle_h) {
            alles = true;
            ort = bildflaeche(b, h, quadrat);
            plan = skalierung_planen(bild.b, bild.h, ort.b, ort.h);
            aenderungen.vergessen();
        }
        if (aenderungen.vergleichen(bild, zeilen) == 0 && !alles) return true;

        for (int i = 0; i < 256; ++i) palette[i] = leinwand->farbe(bild.farben[i] & 0xFFFFFFu);
        if (alles) {
            const uint32_t schwarz = leinwand->farbe(0);
            for (int y = 0; y < h; ++y) std::fill(pixel + size_t(y) * size_t(zeile), pixel + size_t(y) * size_t(zeile) + b, schwarz);
        }
        streifen_finden(plan.zeilen, zeilen, streifen);
        uint32_t* ecke = pixel + ort.y * zeile + ort.x;
        rechtecke.clear();
        for (const Streifen& st : streifen) {
            skalieren(plan, bild.punkte, palette, st.von, st.bis, ecke, zeile);
            rechtecke.push_back({ort.x, ort.y + st.von, ort.b, st.bis - st.von});
        }
        hat_gesendet = true;
        return leinwand->senden(rechtecke, alles);
    }

    void ausgabe(int& b, int& h) override { SDL_GetWindowSizeInPixels(fenster, &b, &h); }

private:
    SDL_Window* fenster;
    std::unique_ptr<Leinwand> leinwand;
    bool quadrat;
    Flaeche ort;
    Skalierung plan;
    Aenderungen aenderungen;
    std::vector<uint8_t> zeilen;
    std::vector<Streifen> streifen;
    std::vector<SDL_Rect> rechtecke;
    uint32_t palette[256];
};

}  // namespace

std::unique_ptr<Anzeige> anzeige_cpu(SDL_Window* fenster, bool quadrat) {
    std::unique_ptr<Leinwand> l = leinwand_x11(fenster);
    if (!l) l = leinwand_sdl(fenster);
    if (!l) return nullptr;
    return std::make_unique<AnzeigeCpu>(fenster, std::move(l), quadrat);
}
