/* Measures a window from outside, on its X server: how soon a move of the
 * pointer or a click shows in the window, and the pace of its pictures.
 * Built and used by scripts/messen.sh.
 *
 *   messfuehler WINDOW folgen N  AX AY BX BY W H
 *     N moves of the pointer between window pixels A and B; each time from
 *     the move to the first change of the W x H pixels at the new place.
 *   messfuehler WINDOW klick N  X Y  RX RY W H
 *     N clicks at window pixel (X, Y), press and release 10 ms apart; each
 *     time from the press to the first change of the W x H pixels at RX RY.
 *   messfuehler WINDOW takt SECONDS  X Y W H
 *     the times between changes of the W x H pixels at X Y, in us, one a line.
 *
 * folgen and klick print each time in us, one a line. The pixels are read
 * back as fast as the server answers (a round trip each). */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static Display* d;
static Window fenster;

static int64_t jetzt_us(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (int64_t)t.tv_sec * 1000000 + t.tv_nsec / 1000;
}

static void schlafen_us(int64_t us) {
    struct timespec t = {us / 1000000, us % 1000000 * 1000};
    nanosleep(&t, NULL);
}

/* The pixels of a rectangle, as one block of bytes. */
static int lesen(int x, int y, int b, int h, char* ziel) {
    XImage* bild = XGetImage(d, fenster, x, y, (unsigned)b, (unsigned)h, AllPlanes, ZPixmap);
    if (!bild) return 0;
    for (int r = 0; r < h; ++r) memcpy(ziel + (size_t)r * b * 4, bild->data + (size_t)r * bild->bytes_per_line, (size_t)b * 4);
    XDestroyImage(bild);
    return 1;
}

/* Reads the rectangle until it differs from vorher, at most 1 s; the time
 * it took from t0, or -1. */
static int64_t bis_anders(int x, int y, int b, int h, const char* vorher, char* puffer, int64_t t0) {
    while (jetzt_us() - t0 < 1000000) {
        if (!lesen(x, y, b, h, puffer)) return -1;
        if (memcmp(puffer, vorher, (size_t)b * h * 4) != 0) return jetzt_us() - t0;
    }
    return -1;
}

/* A pause of 80 to 100 ms, so that the samples fall on every phase of a refresh. */
static void pause_zufaellig(void) { schlafen_us(80000 + rand() % 20000); }

int main(int argc, char** argv) {
    if (argc < 4 || !(d = XOpenDisplay(NULL))) {
        fprintf(stderr, "usage: messfuehler WINDOW folgen|klick|takt ...\n");
        return 2;
    }
    fenster = (Window)strtoul(argv[1], NULL, 0);
    const char* art = argv[2];
    int n = atoi(argv[3]);
    int a[8] = {0};
    for (int i = 0; i < 8 && 4 + i < argc; ++i) a[i] = atoi(argv[4 + i]);
    srand(1);
    if (strcmp(art, "folgen") == 0) {
        int b = a[4], h = a[5];
        char* vorher = malloc((size_t)b * h * 4);
        char* puffer = malloc((size_t)b * h * 4);
        for (int i = 0; i < n; ++i) {
            int x = i % 2 ? a[0] : a[2], y = i % 2 ? a[1] : a[3];
            if (!lesen(x, y, b, h, vorher)) return 1;
            int64_t t0 = jetzt_us();
            XWarpPointer(d, None, fenster, 0, 0, 0, 0, x + 1, y + 1);
            XFlush(d);
            printf("%lld\n", (long long)bis_anders(x, y, b, h, vorher, puffer, t0));
            pause_zufaellig();
        }
    } else if (strcmp(art, "klick") == 0) {
        int b = a[4], h = a[5];
        char* vorher = malloc((size_t)b * h * 4);
        char* puffer = malloc((size_t)b * h * 4);
        XWarpPointer(d, None, fenster, 0, 0, 0, 0, a[0], a[1]);
        XSync(d, False);
        schlafen_us(200000);
        for (int i = 0; i < n; ++i) {
            if (!lesen(a[2], a[3], b, h, vorher)) return 1;
            int64_t t0 = jetzt_us();
            XTestFakeButtonEvent(d, 1, True, CurrentTime);
            XFlush(d);
            schlafen_us(10000);
            XTestFakeButtonEvent(d, 1, False, CurrentTime);
            XFlush(d);
            printf("%lld\n", (long long)bis_anders(a[2], a[3], b, h, vorher, puffer, t0));
            pause_zufaellig();
        }
    } else if (strcmp(art, "takt") == 0) {
        int b = a[2], h = a[3];
        char* vorher = malloc((size_t)b * h * 4);
        char* puffer = malloc((size_t)b * h * 4);
        if (!lesen(a[0], a[1], b, h, vorher)) return 1;
        int64_t ende = jetzt_us() + (int64_t)n * 1000000, zuletzt = -1;
        while (jetzt_us() < ende) {
            if (!lesen(a[0], a[1], b, h, puffer)) return 1;
            if (memcmp(puffer, vorher, (size_t)b * h * 4) == 0) continue;
            int64_t t = jetzt_us();
            if (zuletzt >= 0) printf("%lld\n", (long long)(t - zuletzt));
            zuletzt = t;
            memcpy(vorher, puffer, (size_t)b * h * 4);
        }
    } else {
        return 2;
    }
    XCloseDisplay(d);
    return 0;
}
