/* Measures a window from outside, on its X server: how soon a move of the
 * pointer or a click shows in the window (or in another one, a game of two
 * on one machine), and the pace of its pictures. Built and used by
 * scripts/messen.sh and scripts/messen_netz.sh.
 *
 *   messfuehler WINDOW folgen N  AX AY BX BY W H
 *     N moves of the pointer between window pixels A and B; each time from
 *     the move to the first picture that changes the W x H pixels at the
 *     new place.
 *   messfuehler WINDOW klick N  X Y  RX RY W H
 *     N clicks at window pixel (X, Y), press and release 10 ms apart; each
 *     time from the press to the first picture that changes the W x H
 *     pixels at RX RY.
 *   messfuehler WINDOW takt SECONDS  X Y
 *     the times between pictures that reach pixel (X, Y), in us, one a line.
 *   messfuehler WINDOW fern OTHER  X Y  RX RY W H
 *     one click at window pixel (X, Y), press and release 10 ms apart; on
 *     one line the press's time on the monotonic clock and the times from
 *     it to the first picture that changes the W x H pixels at RX RY in
 *     WINDOW, and in OTHER.
 *
 * folgen and klick print each time in us, one a line (-1: not within 1 s).
 * A picture is seen by the server's damage events, not by reading the
 * window again and again, which would hold up the program's own requests;
 * the pixels are read only where a picture touched them. Between samples
 * a pause of whole ticks and a uniform fraction of one (messpause.h). */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include "messpause.h"

static Display* d;
static Window fenster;
static int schaden_basis;
static uint64_t zufall;

static int64_t jetzt_us(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (int64_t)t.tv_sec * 1000000 + t.tv_nsec / 1000;
}

static void schlafen_ns(int64_t ns) {
    struct timespec t = {ns / 1000000000, ns % 1000000000};
    nanosleep(&t, NULL);
}

/* A rectangle of a window and its pixels as last read. */
typedef struct {
    Window w;
    int x, y, b, h;
    char* vorher;
    char* jetzt;
} Flaeche;

static Flaeche flaeche(Window w, int x, int y, int b, int h) {
    Flaeche f = {w, x, y, b, h, malloc((size_t)b * h * 4), malloc((size_t)b * h * 4)};
    if (!f.vorher || !f.jetzt) exit(1);
    return f;
}

static int lesen(const Flaeche* f, char* ziel) {
    XImage* bild = XGetImage(d, f->w, f->x, f->y, (unsigned)f->b, (unsigned)f->h, AllPlanes, ZPixmap);
    if (!bild) return 0;
    for (int r = 0; r < f->h; ++r)
        memcpy(ziel + (size_t)r * f->b * 4, bild->data + (size_t)r * bild->bytes_per_line, (size_t)f->b * 4);
    XDestroyImage(bild);
    return 1;
}

static void loslassen(int64_t* los) {
    XTestFakeButtonEvent(d, 1, False, CurrentTime);
    XFlush(d);
    *los = 0;
}

static int trifft(const XDamageNotifyEvent* e, const Flaeche* f) {
    return e->drawable == f->w && e->area.x < f->x + f->b && f->x < e->area.x + e->area.width &&
           e->area.y < f->y + f->h && f->y < e->area.y + e->area.height;
}

/* Every event the server has sent so far, read and dropped: what came
 * before a sample is no answer to it. */
static void verwerfen(void) {
    XSync(d, False);
    XEvent e;
    while (XPending(d)) XNextEvent(d, &e);
}

/* The next damage event touching one of the n rectangles: its index, or
 * -1 at the time bis (us). Its time is when it was read from the
 * connection, in wann. */
static int schaden(Flaeche* const* f, int n, int64_t bis, int64_t* wann) {
    for (;;) {
        int64_t t = jetzt_us();
        while (XEventsQueued(d, QueuedAfterReading) > 0) {
            XEvent e;
            XNextEvent(d, &e);
            if (e.type != schaden_basis + XDamageNotify) continue;
            for (int i = 0; i < n; ++i)
                if (trifft((XDamageNotifyEvent*)&e, f[i])) {
                    *wann = t;
                    return i;
                }
        }
        if (t >= bis) return -1;
        struct pollfd p = {ConnectionNumber(d), POLLIN, 0};
        poll(&p, 1, (int)((bis - t + 999) / 1000));
    }
}

/* For each of the n rectangles, from t0 to the first picture that changes
 * it, at most 1 s, into zeit; -1 where none did. A button held (*los > 0)
 * is released at time *los. */
static void bis_anders(Flaeche* const* f, int n, int64_t t0, int64_t* los, int64_t* zeit) {
    int offen = n;
    for (int i = 0; i < n; ++i) zeit[i] = -1;
    while (offen > 0) {
        int64_t bis = t0 + 1000000, wann;
        if (*los > 0 && *los < bis) bis = *los;
        const int i = schaden(f, n, bis, &wann);
        if (i >= 0) {
            if (zeit[i] >= 0) continue;
            if (!lesen(f[i], f[i]->jetzt)) return;
            if (memcmp(f[i]->jetzt, f[i]->vorher, (size_t)f[i]->b * f[i]->h * 4) != 0) {
                zeit[i] = wann - t0;
                --offen;
            }
        } else if (*los > 0) {
            loslassen(los);
        } else {
            return;
        }
    }
}

/* A press at the pointer's place now, released 10 ms later: the times of
 * bis_anders; the press's own time. */
static int64_t klicken(Flaeche* const* f, int n, int64_t* zeit) {
    for (int i = 0; i < n; ++i)
        if (!lesen(f[i], f[i]->vorher)) exit(1);
    verwerfen();
    int64_t t0 = jetzt_us();
    XTestFakeButtonEvent(d, 1, True, CurrentTime);
    XFlush(d);
    int64_t los = t0 + 10000;
    bis_anders(f, n, t0, &los, zeit);
    if (los > 0) loslassen(&los);
    return t0;
}

static void pause_machen(void) { schlafen_ns(messpause_ns(&zufall)); }

int main(int argc, char** argv) {
    int ereignis, fehler;
    if (argc < 4 || !(d = XOpenDisplay(NULL))) {
        fprintf(stderr, "usage: messfuehler WINDOW folgen|klick|takt ...\n");
        return 2;
    }
    if (!XDamageQueryExtension(d, &ereignis, &fehler)) {
        fprintf(stderr, "messfuehler: the X server has no DAMAGE extension\n");
        return 1;
    }
    schaden_basis = ereignis;
    fenster = (Window)strtoul(argv[1], NULL, 0);
    const char* art = argv[2];
    int n = atoi(argv[3]);
    int a[6] = {0};
    for (int i = 0; i < 6 && 4 + i < argc; ++i) a[i] = atoi(argv[4 + i]);
    zufall = (uint64_t)jetzt_us();
    /* One event for each rectangle the server draws into the window. */
    XDamageCreate(d, fenster, XDamageReportRawRectangles);
    int64_t zeit[2];
    if (strcmp(art, "folgen") == 0) {
        Flaeche orte[2] = {flaeche(fenster, a[2], a[3], a[4], a[5]), flaeche(fenster, a[0], a[1], a[4], a[5])};
        for (int i = 0; i < n; ++i) {
            Flaeche* f = &orte[i % 2];
            if (!lesen(f, f->vorher)) return 1;
            verwerfen();
            int64_t t0 = jetzt_us();
            XWarpPointer(d, None, fenster, 0, 0, 0, 0, f->x + 1, f->y + 1);
            XFlush(d);
            int64_t los = 0;
            bis_anders(&f, 1, t0, &los, zeit);
            printf("%lld\n", (long long)zeit[0]);
            pause_machen();
        }
    } else if (strcmp(art, "klick") == 0) {
        Flaeche f = flaeche(fenster, a[2], a[3], a[4], a[5]);
        Flaeche* fp = &f;
        XWarpPointer(d, None, fenster, 0, 0, 0, 0, a[0], a[1]);
        XSync(d, False);
        schlafen_ns(200000000);
        for (int i = 0; i < n; ++i) {
            klicken(&fp, 1, zeit);
            printf("%lld\n", (long long)zeit[0]);
            pause_machen();
        }
    } else if (strcmp(art, "fern") == 0) {
        Window anderes = (Window)strtoul(argv[3], NULL, 0);
        XDamageCreate(d, anderes, XDamageReportRawRectangles);
        Flaeche hier = flaeche(fenster, a[2], a[3], a[4], a[5]), dort = flaeche(anderes, a[2], a[3], a[4], a[5]);
        Flaeche* beide[2] = {&hier, &dort};
        XWarpPointer(d, None, fenster, 0, 0, 0, 0, a[0], a[1]);
        XSync(d, False);
        /* The game's own pointer drawn there first; the press on any phase of the tick. */
        pause_machen();
        const int64_t t0 = klicken(beide, 2, zeit);
        printf("%lld %lld %lld\n", (long long)t0, (long long)zeit[0], (long long)zeit[1]);
    } else if (strcmp(art, "takt") == 0) {
        Flaeche punkt = flaeche(fenster, a[0], a[1], 1, 1);
        Flaeche* fp = &punkt;
        verwerfen();
        int64_t ende = jetzt_us() + (int64_t)n * 1000000, zuletzt = -1, wann;
        while (schaden(&fp, 1, ende, &wann) >= 0) {
            if (zuletzt >= 0) printf("%lld\n", (long long)(wann - zuletzt));
            zuletzt = wann;
        }
    } else {
        return 2;
    }
    XCloseDisplay(d);
    return 0;
}
