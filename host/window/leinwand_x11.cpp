// The CPU path's pixels in memory shared with the X server, sent on a
// connection of the program's own. SDL's framebuffer waits for the server
// after every picture (a round trip, a wake-up of the program); here the
// server says when it has read the memory, and that is looked at only
// before the memory is drawn into again, a refresh later, when it has long
// been said.
#include "host/window/leinwand.h"

#include <SDL_syswm.h>

#ifdef SDL_VIDEO_DRIVER_X11
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

namespace {

// The shift that puts an 8-bit channel into its place in the mask; -1
// when the mask is not a whole byte (the scaler blends byte by byte).
int verschiebung(unsigned long maske) {
    for (int s = 0; s < 32; s += 8)
        if (maske == 0xFFul << s) return s;
    return -1;
}

Bool ist_fertig(Display*, XEvent* e, XPointer typ) { return e->type == *reinterpret_cast<int*>(typ); }

// An error of the server while the memory is attached (a server on another
// machine cannot reach it): noted, not the end of the program.
bool fehlschlag = false;
int fehler_merken(Display*, XErrorEvent*) {
    fehlschlag = true;
    return 0;
}

class LeinwandX11 : public Leinwand {
public:
    LeinwandX11(SDL_Window* f, Display* d, Window w, Visual* v, int t) : fenster(f), anzeige(d), ziel(w), art(v), tiefe(t) {
        gc = XCreateGC(anzeige, ziel, 0, nullptr);
        // Nothing of what the server does with the picture is asked for.
        XSetGraphicsExposures(anzeige, gc, False);
        fertig_typ = XShmGetEventBase(anzeige) + ShmCompletion;
        rot = verschiebung(art->red_mask);
        gruen = verschiebung(art->green_mask);
        blau = verschiebung(art->blue_mask);
    }

    ~LeinwandX11() override {
        bild_weg();
        XFreeGC(anzeige, gc);
        XCloseDisplay(anzeige);
    }

    uint32_t* pixel(int& b, int& h, int& zeile, bool& neu) override {
        int wb, wh;
        SDL_GetWindowSizeInPixels(fenster, &wb, &wh);
        neu = !bild || wb != bild->width || wh != bild->height;
        if (neu && !bild_machen(wb, wh)) return nullptr;
        warten_bis_gelesen();
        b = bild->width;
        h = bild->height;
        zeile = bild->bytes_per_line / 4;
        return reinterpret_cast<uint32_t*>(bild->data);
    }

    uint32_t farbe(uint32_t rgb) override {
        return (rgb >> 16 & 0xFF) << rot | (rgb >> 8 & 0xFF) << gruen | (rgb & 0xFF) << blau;
    }

    bool senden(const std::vector<SDL_Rect>& rechtecke, bool alles) override {
        auto eines = [&](int x, int y, int b, int h, bool melden) {
            XShmPutImage(anzeige, ziel, gc, bild, x, y, x, y, unsigned(b), unsigned(h), melden);
        };
        if (alles) {
            eines(0, 0, bild->width, bild->height, true);
        } else {
            for (size_t i = 0; i < rechtecke.size(); ++i) {
                const SDL_Rect& r = rechtecke[i];
                eines(r.x, r.y, r.w, r.h, i + 1 == rechtecke.size());
            }
        }
        unterwegs = alles || !rechtecke.empty();
        XFlush(anzeige);
        return true;
    }

private:
    // The server reads the memory after the last put, at its own pace.
    void warten_bis_gelesen() {
        XEvent e;
        while (unterwegs) {
            XIfEvent(anzeige, &e, ist_fertig, reinterpret_cast<XPointer>(&fertig_typ));
            unterwegs = false;
        }
    }

    bool bild_machen(int b, int h) {
        bild_weg();
        bild = XShmCreateImage(anzeige, art, unsigned(tiefe), ZPixmap, nullptr, &teil, unsigned(b), unsigned(h));
        if (!bild || bild->bits_per_pixel != 32) return nein("no 32-bit image for shared memory");
        teil.shmid = shmget(IPC_PRIVATE, size_t(bild->bytes_per_line) * size_t(h), IPC_CREAT | 0600);
        if (teil.shmid < 0) return nein("no shared memory");
        teil.shmaddr = bild->data = static_cast<char*>(shmat(teil.shmid, nullptr, 0));
        teil.readOnly = True;
        fehlschlag = false;
        auto vorher = XSetErrorHandler(fehler_merken);
        bool da = teil.shmaddr != reinterpret_cast<char*>(-1) && XShmAttach(anzeige, &teil);
        XSync(anzeige, False);
        XSetErrorHandler(vorher);
        da = da && !fehlschlag;
        // Marked for removal now: it goes when both sides let go, however the program ends.
        shmctl(teil.shmid, IPC_RMID, nullptr);
        if (!da) return nein("the X server cannot attach the shared memory");
        angehaengt = true;
        return true;
    }

    void bild_weg() {
        warten_bis_gelesen();
        if (angehaengt) XShmDetach(anzeige, &teil);
        if (bild) {
            if (bild->data && bild->data != reinterpret_cast<char*>(-1)) shmdt(bild->data);
            bild->data = nullptr;
            XDestroyImage(bild);
        }
        if (angehaengt) XSync(anzeige, False);
        bild = nullptr;
        angehaengt = false;
    }

    bool nein(const char* warum) {
        SDL_SetError("%s", warum);
        bild_weg();
        return false;
    }

    SDL_Window* fenster;
    Display* anzeige;
    Window ziel;
    Visual* art;
    int tiefe;
    GC gc;
    XShmSegmentInfo teil{};
    XImage* bild = nullptr;
    bool angehaengt = false;
    bool unterwegs = false;
    int fertig_typ = 0;
    int rot, gruen, blau;
};

}  // namespace

std::unique_ptr<Leinwand> leinwand_x11(SDL_Window* fenster) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(fenster, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
    // A connection of its own: the server's answers to it never wake the
    // program while it sleeps on SDL's.
    Display* d = XOpenDisplay(DisplayString(info.info.x11.display));
    if (!d) return nullptr;
    XWindowAttributes a;
    bool brauchbar = XShmQueryExtension(d) && XGetWindowAttributes(d, info.info.x11.window, &a) &&
                     // SDL may give its window a DirectColor visual, with a colormap that
                     // passes each channel through as TrueColor would.
                     (a.visual->c_class == TrueColor || a.visual->c_class == DirectColor) &&
                     (a.depth == 24 || a.depth == 32) &&
                     verschiebung(a.visual->red_mask) >= 0 && verschiebung(a.visual->green_mask) >= 0 &&
                     verschiebung(a.visual->blue_mask) >= 0;
    if (!brauchbar) {
        XCloseDisplay(d);
        return nullptr;
    }
    return std::make_unique<LeinwandX11>(fenster, d, info.info.x11.window, a.visual, a.depth);
}
#else
std::unique_ptr<Leinwand> leinwand_x11(SDL_Window*) { return nullptr; }
#endif
