#include "common/png.h"

#include <png.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "common/ersatzdatei.h"

namespace {

// libpng's own messages stay off the terminal; the caller says what failed.
[[noreturn]] void png_fehler(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void png_warnung(png_structp, png_const_charp) {}

bool bild_schreiben(FILE* f, int breite, int hoehe, const uint32_t* pixel, bool alpha) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, png_fehler, png_warnung);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool ok = false;
    // Made before setjmp: libpng's longjmp on a failed write must not skip
    // a destructor (the row would leak, and the jump is undefined).
    const int kanaele = alpha ? 4 : 3;
    std::vector<uint8_t> zeile(size_t(breite) * kanaele);
    if (info && !setjmp(png_jmpbuf(png))) {
        png_init_io(png, f);
        png_set_IHDR(png, info, breite, hoehe, 8, alpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB,
                     PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        for (int y = 0; y < hoehe; ++y) {
            for (int x = 0; x < breite; ++x) {
                const uint32_t p = pixel[size_t(y) * breite + x];
                uint8_t* z = &zeile[size_t(x) * kanaele];
                z[0] = uint8_t(p >> 16);
                z[1] = uint8_t(p >> 8);
                z[2] = uint8_t(p);
                if (alpha) z[3] = uint8_t(p >> 24);
            }
            png_write_row(png, zeile.data());
        }
        png_write_end(png, nullptr);
        ok = true;
    }
    int e = errno;
    png_destroy_write_struct(&png, &info);
    errno = e;
    return ok;
}

}  // namespace

bool png_schreiben(const char* datei, int breite, int hoehe, const uint32_t* pixel, bool alpha) {
    // So that a partly written picture never stays behind.
    std::string temp;
    int fd = ersatz_anlegen(datei, temp);
    if (fd < 0) return false;
    FILE* f = fdopen(fd, "wb");
    bool ok = false;
    int e = errno;
    if (!f) {
        close(fd);
    } else {
        errno = 0;
        ok = bild_schreiben(f, breite, hoehe, pixel, alpha);
        e = errno;
        if (std::fclose(f) != 0 && ok) {
            ok = false;
            e = errno;
        }
    }
    errno = e;
    return ersatz_einsetzen(temp, datei, ok);
}
