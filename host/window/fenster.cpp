// The backend with a window: real time, the real pointer into the input
// queue, page 0 or the text screen shown where it changed whenever the
// program waits across a refresh tick.
#include <SDL.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include "common/skalierer.h"
#include "host/audio/lautstaerke.h"
#include "host/echtzeit.h"
#include "host/eingabe.h"
#include "host/maschine.h"
#include "host/ohne_fehlerausgabe.h"
#include "host/schirmbild.h"
#include "host/spielkunde.h"
#include "host/tasten.h"
#include "host/window/anzeige.h"
#include "host/window/einstellungen.h"
#include "host/window/fenster.h"
#include "host/window/fensterhilfe.h"
#include "host/window/fenstersymbol.h"
#include "host/window/geraet.h"
#include "host/window/vollbild.h"
#include "host/window/x11.h"
#include "pc/ende.h"
#include "pc/uhr.h"
#include "pc/video.h"

namespace {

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
        if (treiber == "offscreen" || treiber == "dummy") {
            if (!std::getenv("SDL_VIDEODRIVER")) {
                SDL_SetError("no screen, only the %s video driver", treiber.c_str());
                return nein();
            }
            std::fprintf(stderr, "zelmor: SDL_VIDEODRIVER=%s: the window is shown nowhere\n", treiber.c_str());
        }
        quadrat = o.square_pixels;
        wiedergabe = !o.replay.empty();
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

    uint64_t jetzt() override { return uhr.jetzt(); }

    // Machine time as host/echtzeit.h lets it pass; before each sleep what
    // the program drew is shown.
    void laufen_bis(uint64_t ziel) override {
        if (messen) schirm_melden();
        if (eingabe_eilt()) return springen(ziel);
        const bool kurz = uhr.kurz(ziel);
        for (;;) {
            uint64_t bis = uhr.schritt(ziel, echt(), kurz);
            if (bis == 0) {
                // Behind real time: still a picture and the events once a refresh.
                if (echt() >= gezeigt_echt + tick_us) {
                    zeigen();
                    ereignisse();
                }
                return;
            }
            if (uhr.tick() != gezeigt_tick) zeigen();
            schlafen_bis(bis);
            if (ende_steht_an()) return;
        }
    }

    // The rest of the intro being skipped: its time passes at once and
    // nothing of it is shown; the music plays on in real time.
    void springen(uint64_t ziel) {
        ereignisse();
        uhr.springen(ziel);
    }

    bool uhr_steht() const override { return false; }

    // A key, or a fresh press of a mouse button, in the window.
    int taste_warten() override {
        taste = false;
        bool war_gedrueckt = eingabe_abfragen(jetzt()).tasten != 0;
        for (;;) {
            maschine_laufen_bis(jetzt() + 10000);
            if (std::exchange(taste, false)) return 13;
            bool gedrueckt = eingabe_abfragen(jetzt()).tasten != 0;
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
    void steuerung_fertig() override { wiedergabe = false; }

    // Closing the window and the keys still work.
    void atmen() override {
        if (echt() >= ereignisse_echt + atem_us) ereignisse();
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
    // Real microseconds since the start.
    uint64_t echt() const { return (monoton_ns() - beginn_ns) / 1000; }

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
        gezeigt_tick = uhr.tick();
        gezeigt_echt = echt();
        if (messen) erstes_bild_melden();
        // One line a picture sent; a still screen sends none.
        if (messen_takt && anzeige->gesendet())
            std::fprintf(stderr, "zelmor: messen bild %llu\n", (unsigned long long)gezeigt_echt);
    }

    // Until real time bis (us), to the microsecond, so that pictures keep
    // their pace; then the events. Input that comes meanwhile is not waited
    // for: the program reads the mouse only after the tick, and the input
    // carries the machine time it came at either way. A signal wakes it.
    void schlafen_bis(uint64_t bis) {
        uint64_t r = echt();
        if (r < bis) {
            uint64_t ziel = beginn_ns + bis * 1000;
            timespec t{time_t(ziel / 1000000000), long(ziel % 1000000000)};
            clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, nullptr);
            gewartet += echt() - r;
        }
        ereignisse();
    }

    // For scripts/messen.sh: each new screen with its machine and real time
    // (us), so that the durations of what lies between can be compared.
    void schirm_melden() {
        const Spielkunde& k = spielkunde();
        int s = k.schirm();
        if (s == gemeldeter_schirm) return;
        gemeldeter_schirm = s;
        std::fprintf(stderr, "zelmor: messen schirm %s %llu %llu\n", k.schirm_woerter[size_t(s)],
                     (unsigned long long)uhr.jetzt(), (unsigned long long)echt());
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
        if (r.b <= 0 || r.h <= 0) return;
        int x = (wx - r.x) * vga_breite / r.b, y = (wy - r.y) * vga_hoehe / r.h;
        if (!wiedergabe)
            eingabe_bewegen(jetzt(), int16_t(std::clamp(x, 0, vga_breite - 1)),
                            int16_t(std::clamp(y, 0, vga_hoehe - 1)));
    }

    static uint16_t knopf(uint8_t b) {
        return b == SDL_BUTTON_LEFT ? 1 : b == SDL_BUTTON_RIGHT ? 2 : b == SDL_BUTTON_MIDDLE ? 4 : 0;
    }

    // SDL's queue, and the display server's events only when it has any:
    // asking SDL to look costs several calls to the server every time.
    void ereignisse() {
        ereignisse_echt = echt();
        if (!x11_ruhig(fenster)) SDL_PumpEvents();
        SDL_Event e;
        while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) ereignis(e);
        if (fenster_pflegen(fenster, ueber_bild)) neu_zeichnen = true;
    }

    // Input goes into the one queue, stamped with the machine time now.
    void ereignis(const SDL_Event& e) {
        switch (e.type) {
        case SDL_QUIT: ende_anfordern(0); break;
        case SDL_KEYDOWN:
            // The port's keys; any other key, and Esc or Space too, is
            // also a key for the text screen's wait.
            if (auto t = fenstertaste(e.key)) {
                // A replay's game takes nothing from the window: Esc ends it.
                if (wiedergabe && (t == Taste::esc || t == Taste::space)) {
                    if (t == Taste::esc) ende_anfordern(0);
                    break;
                }
                if (!e.key.repeat || t == Taste::plus || t == Taste::minus) taste_druecken(*t);
                if (t == Taste::f11 || t == Taste::f12) break;
            }
            if (!e.key.repeat) taste = true;
            break;
        case SDL_MOUSEMOTION: zeiger_setzen(e.motion.x, e.motion.y); break;
        case SDL_MOUSEBUTTONDOWN:
            zeiger_setzen(e.button.x, e.button.y);
            if (!wiedergabe) eingabe_druecken(jetzt(), knopf(e.button.button));
            break;
        case SDL_MOUSEBUTTONUP:
            zeiger_setzen(e.button.x, e.button.y);
            if (!wiedergabe) eingabe_loslassen(jetzt(), knopf(e.button.button));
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

    SDL_Window* fenster = nullptr;
    std::unique_ptr<Anzeige> anzeige;
    bool neu_zeichnen = true;
    bool quadrat = false;
    bool taste = false;
    bool ueber_bild = false;  // the real pointer over the picture, not the bars
    bool wiedergabe = false;  // a recording plays, the window's input is not the game's
    Echtzeituhr uhr;
    uint64_t beginn_ns = 0;
    uint64_t gezeigt_tick = UINT64_MAX;  // the tick of machine time of the last picture
    uint64_t gezeigt_echt = 0;          // real time of it
    uint64_t ereignisse_echt = 0;       // real time the events were last fetched
    static constexpr uint64_t tick_us = 1000000 / retrace_hz;
    static constexpr uint64_t atem_us = 50000;
    bool messen = false;
    bool messen_takt = false;  // each picture's real time too
    int gemeldeter_schirm = -1;
    int gemeldet = 0;
    uint64_t gewartet = 0;  // us slept
};

}  // namespace

std::unique_ptr<Backend> backend_fenster(Optionen o) {
    auto b = std::make_unique<Fenster>();
    if (!b->starten(o)) return nullptr;
    return b;
}
