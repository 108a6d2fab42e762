// The backend with a window: real time, the real pointer, page 0 or the
// text screen shown at every refresh tick where it changed.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <utility>

#include "common/skalierer.h"
#include "host/audio/geraet.h"
#include "host/audio/lautstaerke.h"
#include "host/backend.h"
#include "host/ersatzklick.h"
#include "host/maschine.h"
#include "host/ohne_fehlerausgabe.h"
#include "host/tasten.h"
#include "host/window/anzeige.h"
#include "host/window/einstellungen.h"
#include "host/window/fensterhilfe.h"
#include "host/window/fenstersymbol.h"
#include "host/window/schirmbild.h"
#include "host/window/vollbild.h"
#include "host/window/x11.h"
#include "host/zeiger.h"
#include "pc/ende.h"
#include "pc/uhr.h"
#include "pc/video.h"

namespace {

// Requests from outside are looked at least this often, whatever the
// program waits for.
constexpr uint64_t blick_us = 20000;

class Fenster : public Backend {
public:
    bool starten(Optionen& o) {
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
        if (!std::getenv("SDL_VIDEODRIVER") && (treiber == "offscreen" || treiber == "dummy")) {
            SDL_SetError("no screen, only the %s video driver", treiber.c_str());
            return nein();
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
        messen = std::getenv("ZELMOR_MESSEN") != nullptr;
        if (messen) std::fprintf(stderr, "zelmor: messen renderer %s\n", bericht.c_str());
        frequenz = SDL_GetPerformanceFrequency();
        beginn = SDL_GetPerformanceCounter();
        zeigen();
        return true;
    }

    // What the player changed in the window is remembered in the settings file.
    ~Fenster() override {
        anzeige.reset();
        if (fenster) SDL_DestroyWindow(fenster);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        einstellungen_sichern();
    }

    // In two steps: the counter's ticks times a million would overflow
    // 64 bits after hours at a high counter frequency.
    uint64_t jetzt() override {
        uint64_t t = SDL_GetPerformanceCounter() - beginn;
        return t / frequenz * 1000000 + t % frequenz * 1000000 / frequenz;
    }

    void laufen_bis(uint64_t ziel) override {
        ziel = std::min(ziel, jetzt() + blick_us);
        if (vorspann_eilt()) return springen(ziel);
        for (;;) {
            uint64_t now = jetzt();
            uint64_t tick = now * retrace_hz / 1000000;
            // Every look at the display server costs system calls, and
            // polling loops pass here every millisecond: events are fetched
            // once a refresh, just before the picture, so that the game's
            // polls right after it see them.
            if (tick != gezeigt) {
                ereignisse();
                zeigen();
                gezeigt = tick;
            }
            if (now >= ziel) return;
            uint64_t naechster = ((tick + 1) * 1000000 + retrace_hz - 1) / retrace_hz;
            std::this_thread::sleep_for(std::chrono::microseconds(std::min(ziel, naechster) - now));
            gewartet += jetzt() - now;
        }
    }

    // The rest of the intro being skipped: its time passes at once and
    // nothing of it is shown; the music plays on in real time.
    void springen(uint64_t ziel) {
        ereignisse();
        uint64_t now = jetzt();
        if (ziel > now) beginn -= ((ziel - now) * frequenz + 999999) / 1000000;
    }

    bool uhr_steht() const override { return false; }

    // A key, or a fresh press of a mouse button, in the window.
    int taste_warten() override {
        taste = false;
        bool war_gedrueckt = zeiger.tasten != 0;
        for (;;) {
            maschine_laufen_bis(jetzt() + 10000);
            if (std::exchange(taste, false)) return 13;
            bool gedrueckt = zeiger.tasten != 0;
            if (gedrueckt && !war_gedrueckt) return 13;
            war_gedrueckt = gedrueckt;
        }
    }

    bool ton_oeffnen() override { return geraet_oeffnen(); }

    bool ton_schliessen() override {
        geraet_schliessen();
        return true;
    }

    // The window's mouse takes over again.
    void steuerung_fertig() override {}

private:
    bool nein() {
        std::fprintf(stderr, "zelmor: no display (%s)\n", SDL_GetError());
        return false;
    }

    // Only what changed since the last picture is drawn: a still screen
    // costs the window nothing.
    void zeigen() {
        Schirmbild bild = schirmbild_jetzt();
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
        if (messen) erstes_bild_melden();
    }

    // For scripts/messen.sh: when the first text and the first graphics
    // picture were on screen (wall clock, us) and how long the program had
    // waited by then.
    void erstes_bild_melden() {
        int art = grafikmodus() ? 2 : 1;
        if (gemeldet & art) return;
        gemeldet |= art;
        auto uhr = std::chrono::system_clock::now().time_since_epoch();
        std::fprintf(stderr, "zelmor: messen %s %lld %llu\n", art == 2 ? "grafik" : "text",
                     (long long)std::chrono::duration_cast<std::chrono::microseconds>(uhr).count(),
                     (unsigned long long)gewartet);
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
        if (zeiger_ferngesteuert || r.b <= 0 || r.h <= 0) return;
        int x = (wx - r.x) * vga_breite / r.b, y = (wy - r.y) * vga_hoehe / r.h;
        zeiger.x = int16_t(std::clamp(x, 0, vga_breite - 1));
        zeiger.y = int16_t(std::clamp(y, 0, vga_hoehe - 1));
    }

    static uint16_t knopf(uint8_t b) {
        return b == SDL_BUTTON_LEFT ? 1 : b == SDL_BUTTON_RIGHT ? 2 : b == SDL_BUTTON_MIDDLE ? 4 : 0;
    }

    void ereignisse() {
        if (spaet_los && jetzt() >= los_ab) {
            zeiger.tasten &= uint16_t(~spaet_los);
            spaet_los = 0;
        }
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
            case SDL_QUIT: ende_anfordern(0); break;
            case SDL_KEYDOWN:
                // The port's keys; any other key, and Esc or Space too, is
                // also a key for the text screen's wait.
                if (auto t = fenstertaste(e.key)) {
                    if (!e.key.repeat || t == Taste::plus || t == Taste::minus) taste_druecken(*t);
                    if (t == Taste::f11 || t == Taste::f12) break;
                }
                if (!e.key.repeat) taste = true;
                break;
            case SDL_MOUSEMOTION: zeiger_setzen(e.motion.x, e.motion.y); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                zeiger_setzen(e.button.x, e.button.y);
                if (zeiger_ferngesteuert) break;
                if (e.type == SDL_MOUSEBUTTONDOWN) {
                    zeiger.tasten |= knopf(e.button.button);
                    spaet_los &= uint16_t(~knopf(e.button.button));
                    los_ab = jetzt() + min_druck_us;
                } else if (jetzt() < los_ab) {
                    spaet_los |= knopf(e.button.button);
                } else {
                    zeiger.tasten &= uint16_t(~knopf(e.button.button));
                }
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_LEAVE) ueber_bild = false;
                if (e.window.event == SDL_WINDOWEVENT_MOVED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    fenster_merken(fenster);
                // Drawn once, after all the events a resize brings.
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    neu_zeichnen = true;
                break;
            }
        }
        if (fenster_pflegen(fenster, ueber_bild)) neu_zeichnen = true;
    }

    SDL_Window* fenster = nullptr;
    std::unique_ptr<Anzeige> anzeige;
    bool neu_zeichnen = true;
    bool quadrat = false;
    bool taste = false;
    bool ueber_bild = false;  // the real pointer over the picture, not the bars
    uint64_t frequenz = 1, beginn = 0, gezeigt = UINT64_MAX;
    bool messen = false;
    int gemeldet = 0;
    uint64_t gewartet = 0;  // us slept in laufen_bis
    // The game reads the buttons once a frame: a tap whose press and
    // release come together (touchpads) is held long enough to be seen.
    static constexpr uint64_t min_druck_us = 50000;
    uint16_t spaet_los = 0;
    uint64_t los_ab = 0;
};

}  // namespace

std::unique_ptr<Backend> backend_fenster(Optionen o) {
    auto b = std::make_unique<Fenster>();
    if (!b->starten(o)) return nullptr;
    return b;
}
