#pragma once
// Where the CPU path draws and how it sends what it drew: pixels of four
// 8-bit channels for the window's whole client area, and the rectangles
// that changed handed to the display.
#include <SDL.h>

#include <memory>
#include <vector>

class Leinwand {
public:
    virtual ~Leinwand() = default;
    // The pixels for the window as it is now (b x h, zeile pixels a row);
    // neu when they do not hold the last picture sent (a new size, new
    // memory). nullptr, with the reason in SDL_GetError, when there are none.
    virtual uint32_t* pixel(int& b, int& h, int& zeile, bool& neu) = 0;
    // A colour 0xRRGGBB as a pixel of these.
    virtual uint32_t farbe(uint32_t rgb) = 0;
    // Hands the rectangles (or with alles all of it) to the display.
    virtual bool senden(const std::vector<SDL_Rect>& rechtecke, bool alles) = 0;
};

// The window's framebuffer as SDL makes it. nullptr when its pixels are
// not of four 8-bit channels.
std::unique_ptr<Leinwand> leinwand_sdl(SDL_Window* fenster);
// On X11 with shared memory: an image in memory shared with the server,
// sent on a connection of its own without waiting for the server, so that
// a picture costs no round trip. nullptr elsewhere.
std::unique_ptr<Leinwand> leinwand_x11(SDL_Window* fenster);
