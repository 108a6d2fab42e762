#pragma once
// How the picture reaches the window: drawn by the CPU straight into the
// window's own framebuffer, or handed to SDL's renderer to be scaled there.
#include <SDL.h>

#include <memory>
#include <string>

#include "host/optionen.h"
#include "host/schirmbild.h"

class Anzeige {
public:
    virtual ~Anzeige() = default;
    // Shows what changed since the last picture, or with alles all of it
    // (the window was exposed or resized). False when this way failed.
    virtual bool zeigen(const Schirmbild& bild, bool alles) = 0;
    // The output's size in pixels; more than the window's size on high-DPI screens.
    virtual void ausgabe(int& b, int& h) = 0;
    // Whether the last zeigen handed a picture to the display: a still
    // screen sends none.
    bool gesendet() const { return hat_gesendet; }

protected:
    bool hat_gesendet = false;
};

// The window's framebuffer with the program's own scaler; nullptr (the
// reason in SDL_GetError) when the window has none that fits.
std::unique_ptr<Anzeige> anzeige_cpu(SDL_Window* fenster, bool quadrat);

// SDL's renderer. With nur_gpu only a real GPU is taken: nullptr when
// the renderer is SDL's software renderer or a GL on a software
// rasterizer. name says which renderer it is (or was).
std::unique_ptr<Anzeige> anzeige_gpu(SDL_Window* fenster, bool quadrat, bool nur_gpu, std::string& name);

// The way --renderer asks for, with the fallbacks; bericht says in a few
// words which way was taken and why.
std::unique_ptr<Anzeige> anzeige_oeffnen(SDL_Window* fenster, Renderer renderer, bool quadrat, std::string& bericht);

// When the CPU path cannot draw (the reason in SDL_GetError): SDL's
// renderer instead, said in one line on standard error; nullptr, with
// both reasons in SDL_GetError, when that fails too.
std::unique_ptr<Anzeige> anzeige_statt_cpu(SDL_Window* fenster, bool quadrat, std::string& bericht);
