/* Measures a window from outside, on its X server: how soon a move of the
 * pointer or a click shows in the window, and the pace of its pictures.
 * Built and used by scripts/messen.sh.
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

/* A rectangle of the window and its pixels as last read. */
typedef struct {
    int x, y, b, h;
    char* vorher;
    char* jetzt;
} Flaeche;

static Flaeche flaeche(int x, int y, int b, int h) {
    Flaeche f = {x, y, b, h, malloc((size_t)b * h * 4), malloc((size_t)b * h * 4)};
    if (!f.vorher || !f.jetzt) exit(1);
    return f;
}

static int lesen(const Flaeche* f, char* ziel) {
    XImage* bild = XGetImage(d, fenster, f->x, f->y, (unsigned)f->b, (unsigned)f->h, AllPlanes, ZPixmap);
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

static int trifft(const XDamageNotifyEvent* e, int x, int y, int b, int h) {
    return e->area.x < x + b && x < e->area.x + e->area.width && e->area.y < y + h && y < e->area.y + e->area.height;
}

/* Every event the server has sent so far, read and dropped: what came
 * before a sample is no answer to it. */
static void verwerfen(void) {
    XSync(d, False);
    XEvent e;
    while (XPending(d)) XNextEvent(d, &e);
}

/* The next damage event touching x, y, b, h, or 0 at the time bis (us).
 * Its time is when it was read from the connection, in wann. */
static int schaden(int x, int y, int b, int h, int64_t bis, int64_t* wann) {
    for (;;) {
        int64_t t = jetzt_us();
        while (XEventsQueued(d, QueuedAfterReading) > 0) {
            XEvent e;
            XNextEvent(d, &e);
            if (e.type != schaden_basis + XDamageNotify) continue;
            if (!trifft((XDamageNotifyEvent*)&e, x, y, b, h)) continue;
            *wann = t;
            return 1;
        }
        if (t >= bis) return 0;
        struct pollfd p = {ConnectionNumber(d), POLLIN, 0};
        poll(&p, 1, (int)((bis - t + 999) / 1000));
    }
}

/* From t0 to the first picture that changes the rectangle, at most 1 s;
 * -1 when none did. A button held (*los > 0) is released at time *los. */
static int64_t bis_anders(Flaeche* f, int64_t t0, int64_t* los) {
    int64_t wann;
    for (;;) {
        int64_t bis = t0 + 1000000;
        if (*los > 0 && *los < bis) bis = *los;
        if (schaden(f->x, f->y, f->b, f->h, bis, &wann)) {
            if (!lesen(f, f->jetzt)) return -1;
            if (memcmp(f->jetzt, f->vorher, (size_t)f->b * f->h * 4) != 0) return wann - t0;
        } else if (*los > 0) {
            loslassen(los);
        } else {
            return -1;
        }
    }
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
    if (strcmp(art, "folgen") == 0) {
        Flaeche orte[2] = {flaeche(a[2], a[3], a[4], a[5]), flaeche(a[0], a[1], a[4], a[5])};
        for (int i = 0; i < n; ++i) {
            Flaeche* f = &orte[i % 2];
            if (!lesen(f, f->vorher)) return 1;
            verwerfen();
            int64_t t0 = jetzt_us();
            XWarpPointer(d, None, fenster, 0, 0, 0, 0, f->x + 1, f->y + 1);
            XFlush(d);
            int64_t los = 0;
            printf("%lld\n", (long long)bis_anders(f, t0, &los));
            pause_machen();
        }
    } else if (strcmp(art, "klick") == 0) {
        Flaeche f = flaeche(a[2], a[3], a[4], a[5]);
        XWarpPointer(d, None, fenster, 0, 0, 0, 0, a[0], a[1]);
        XSync(d, False);
        schlafen_ns(200000000);
        for (int i = 0; i < n; ++i) {
            if (!lesen(&f, f.vorher)) return 1;
            verwerfen();
            int64_t t0 = jetzt_us();
            XTestFakeButtonEvent(d, 1, True, CurrentTime);
            XFlush(d);
            int64_t los = t0 + 10000;
            printf("%lld\n", (long long)bis_anders(&f, t0, &los));
            if (los > 0) loslassen(&los);
            pause_machen();
        }
    } else if (strcmp(art, "takt") == 0) {
        verwerfen();
        int64_t ende = jetzt_us() + (int64_t)n * 1000000, zuletzt = -1, wann;
        while (schaden(a[0], a[1], 1, 1, ende, &wann)) {
            if (zuletzt >= 0) printf("%lld\n", (long long)(wann - zuletzt));
            zuletzt = wann;
        }
    } else {
        return 2;
    }
    XCloseDisplay(d);
    return 0;
}
