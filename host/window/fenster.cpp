// The window (SDL2) as a host of the real-time driver: its picture, its
// sleep, its events, its sound card and its comforts.
#include "host/window/fenster.h"

#include <SDL.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/skalierer.h"
#include "host/antrieb.h"
#include "host/audio/lautstaerke.h"
#include "host/ohne_fehlerausgabe.h"
#include "host/window/anzeige.h"
#include "host/window/einstellungen.h"
#include "host/window/fensterhilfe.h"
#include "host/window/fenstersymbol.h"
#include "host/window/geraet.h"
#include "host/window/vollbild.h"
#include "host/window/x11.h"
#include "pc/ende.h"
#include "pc/video.h"

namespace {

class Fenster : public Traeger {
public:
    bool starten(Optionen o) {
        einstellungen_laden(o);
        if (o.volume) lautstaerke_setzen(*o.volume);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // The window's own framebuffer, not one SDL would put on a renderer.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        x11_fehler_abfangen();
        bool da;
        {
            // Display servers that are not there would each say so.
            OhneFehlerausgabe still;
            da = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
        }
        if (!da) return nein();
        // Without a display SDL falls back to a driver that shows nothing;
        // only a player who asked for it by SDL_VIDEODRIVER gets that.
        std::string treiber = SDL_GetCurrentVideoDriver();
        if (treiber == "offscreen" || treiber == "dummy") {
            if (!std::getenv("SDL_VIDEODRIVER")) {
                SDL_SetError("no screen, only the %s video driver", treiber.c_str());
                return nein();
            }
            std::fprintf(stderr, "zelmor: SDL_VIDEODRIVER=%s: the window is shown nowhere\n", treiber.c_str());
        }
        quadrat = o.square_pixels;
        // Hidden until it has its size and its way of drawing.
        FensterStart lage = fenster_start(o);
        fenster = SDL_CreateWindow("ZELMOR", lage.x, lage.y, lage.breite, lage.hoehe,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
        if (!fenster) return nein();
        SDL_SetWindowMinimumSize(fenster, vga_breite, vga_breite * 3 / 4);
        fenstersymbol_setzen(fenster);
        fenster_anfang_merken(fenster, o.fullscreen);
        if (o.fullscreen) vollbild_setzen(fenster, true);
        std::string bericht;
        anzeige = anzeige_oeffnen(fenster, o.renderer.value_or(Renderer::automatisch), quadrat, bericht);
        if (!anzeige) return nein();
        SDL_ShowWindow(fenster);
        const char* m = std::getenv("ZELMOR_MESSEN");
        messen = m != nullptr;
        messen_takt = messen && std::string_view(m) == "takt";
        if (messen) std::fprintf(stderr, "zelmor: messen renderer %s\n", bericht.c_str());
        beginn_ns = monoton_ns();
        return true;
    }

    // What the player changed in the window is remembered in the settings file.
    ~Fenster() override {
        anzeige.reset();
        if (fenster) SDL_DestroyWindow(fenster);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        einstellungen_sichern();
    }

    uint64_t echt() override { return (monoton_ns() - beginn_ns) / 1000; }

    // Only what changed since the last picture is drawn: a still screen
    // costs the window nothing.
    void zeigen(const Schirmbild& bild) override {
        if (!anzeige->zeigen(bild, neu_zeichnen)) {
            std::string bericht;
            anzeige.reset();
            anzeige = anzeige_statt_cpu(fenster, quadrat, bericht);
            if (!anzeige || !anzeige->zeigen(bild, true)) {
                std::fprintf(stderr, "zelmor: no way to draw into the window (%s)\n", SDL_GetError());
                throw ProgrammEnde{2};
            }
        }
        neu_zeichnen = false;
        // One line a picture sent; a still screen sends none.
        if (messen_takt && anzeige->gesendet())
            std::fprintf(stderr, "zelmor: messen bild %llu\n", (unsigned long long)echt());
    }

    // Until real time bis (us), to the microsecond, so that pictures keep
    // their pace; then the events. Input that comes meanwhile is not waited
    // for: the program reads the mouse only after the tick, and the input
    // carries the machine time it came at either way. A signal wakes it.
    void schlafen_bis(uint64_t bis) override {
        if (echt() < bis) {
            const uint64_t ziel = beginn_ns + bis * 1000;
            timespec t{time_t(ziel / 1000000000), long(ziel % 1000000000)};
            clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, nullptr);
        }
        ereignisse();
    }

    bool ton_oeffnen() override { return geraet_oeffnen(); }
    void ton_schliessen() override { geraet_schliessen(); }

    void titel(const std::string& t) override { SDL_SetWindowTitle(fenster, t.c_str()); }

    void systemzeiger(bool zeigen) override {
        zeiger_erwuenscht = zeigen;
        zeiger_pflegen();
    }

    void vollbild_wechseln() override {
        vollbild_setzen(fenster, !vollbild_an(fenster));
        fenster_merken(fenster);
        neu_zeichnen = true;
    }

    // For scripts/messen.sh: when the first text and the first graphics
    // picture were on screen (wall clock, us) and how long the program had
    // waited by then.
    void erstes_bild(bool grafik, uint64_t gewartet) override {
        if (!messen) return;
        auto uhr = std::chrono::system_clock::now().time_since_epoch();
        std::fprintf(stderr, "zelmor: messen %s %lld %llu\n", grafik ? "grafik" : "text",
                     (long long)std::chrono::duration_cast<std::chrono::microseconds>(uhr).count(),
                     (unsigned long long)gewartet);
    }

private:
    bool nein() {
        std::fprintf(stderr, "zelmor: no display (%s)\n", SDL_GetError());
        return false;
    }

    static uint64_t monoton_ns() {
        timespec t;
        clock_gettime(CLOCK_MONOTONIC, &t);
        return uint64_t(t.tv_sec) * 1000000000 + uint64_t(t.tv_nsec);
    }

    // The system pointer shows beside the picture, and over it where the
    // game draws none of its own.
    void zeiger_pflegen() {
        const int zeigen = !ueber_bild || zeiger_erwuenscht;
        if (zeigen == zeiger_gezeigt) return;
        SDL_ShowCursor(zeigen ? SDL_ENABLE : SDL_DISABLE);
        zeiger_gezeigt = zeigen;
    }

    void zeiger_setzen(int wx, int wy) {
        // Window coordinates to output pixels (high-DPI windows differ).
        int fw, fh, ab, ah;
        SDL_GetWindowSize(fenster, &fw, &fh);
        anzeige->ausgabe(ab, ah);
        if (fw > 0 && fh > 0) {
            wx = int(int64_t(wx) * ab / fw);
            wy = int(int64_t(wy) * ah / fh);
        }
        Flaeche r = bildflaeche(ab, ah, quadrat);
        ueber_bild = wx >= r.x && wx < r.x + r.b && wy >= r.y && wy < r.y + r.h;
        zeiger_pflegen();
        if (r.b <= 0 || r.h <= 0) return;
        int x = (wx - r.x) * vga_breite / r.b, y = (wy - r.y) * vga_hoehe / r.h;
        antrieb_bewegen(int16_t(std::clamp(x, 0, vga_breite - 1)), int16_t(std::clamp(y, 0, vga_hoehe - 1)));
    }

    static uint16_t knopf(uint8_t b) {
        return b == SDL_BUTTON_LEFT ? 1 : b == SDL_BUTTON_RIGHT ? 2 : b == SDL_BUTTON_MIDDLE ? 4 : 0;
    }

    // SDL's queue, and the display server's events only when it has any:
    // asking SDL to look costs several calls to the server every time.
    void ereignisse() {
        if (!x11_ruhig(fenster)) SDL_PumpEvents();
        SDL_Event e;
        while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) ereignis(e);
    }

    void ereignis(const SDL_Event& e) {
        switch (e.type) {
        case SDL_QUIT: antrieb_schliessen(); break;
        case SDL_KEYDOWN:
            if (e.key.keysym.sym == SDLK_F1) {
                if (!e.key.repeat) antrieb_hilfe();
            } else {
                antrieb_taste(fenstertaste(e.key), e.key.repeat != 0);
            }
            break;
        case SDL_MOUSEMOTION: zeiger_setzen(e.motion.x, e.motion.y); break;
        case SDL_MOUSEBUTTONDOWN:
            zeiger_setzen(e.button.x, e.button.y);
            antrieb_druecken(knopf(e.button.button));
            break;
        case SDL_MOUSEBUTTONUP:
            zeiger_setzen(e.button.x, e.button.y);
            antrieb_loslassen(knopf(e.button.button));
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_LEAVE) {
                ueber_bild = false;
                zeiger_pflegen();
            }
            if (e.window.event == SDL_WINDOWEVENT_MOVED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                fenster_merken(fenster);
            // Drawn once, after all the events a resize brings.
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                neu_zeichnen = true;
            break;
        }
    }

    SDL_Window* fenster = nullptr;
    std::unique_ptr<Anzeige> anzeige;
    bool neu_zeichnen = true;
    bool quadrat = false;
    bool ueber_bild = false;         // the real pointer over the picture, not the bars
    bool zeiger_erwuenscht = true;   // the game draws no pointer of its own now
    int zeiger_gezeigt = -1;         // as last set: 0 hidden, 1 shown, -1 not yet
    uint64_t beginn_ns = 0;
    bool messen = false;
    bool messen_takt = false;  // each picture's real time too
};

}  // namespace

std::unique_ptr<Traeger> fenster_oeffnen(const Optionen& o) {
    auto f = std::make_unique<Fenster>();
    if (!f->starten(o)) return nullptr;
    return f;
}
