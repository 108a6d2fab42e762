// Which way the picture takes to the window. On a GPU, SDL's renderer; on
// a machine without one the CPU path, because a software rasterizer spends
// a core on what the CPU path does in a few percent.
#include <cstdio>
#include <glob.h>
#include <unistd.h>

#include "host/window/anzeige.h"

namespace {

// Without a GPU device node the GL can only be a software rasterizer:
// then it is not even started, as starting llvmpipe alone takes 200 ms.
bool gpu_geraet() {
#ifdef __linux__
    glob_t treffer;
    bool da = glob("/dev/dri/renderD*", 0, nullptr, &treffer) == 0;
    globfree(&treffer);
    return da || access("/dev/nvidiactl", F_OK) == 0;
#else
    return true;
#endif
}

}  // namespace

std::unique_ptr<Anzeige> anzeige_oeffnen(SDL_Window* fenster, Renderer renderer, bool quadrat, std::string& bericht) {
    std::string name;
    if (renderer == Renderer::gpu) {
        auto a = anzeige_gpu(fenster, quadrat, false, name);
        bericht = "gpu (" + name + ")";
        if (a) return a;
    }
    std::string grund;
    if (renderer == Renderer::automatisch) {
        if (!gpu_geraet()) {
            grund = "auto: no GPU device";
        } else if (auto a = anzeige_gpu(fenster, quadrat, true, name)) {
            bericht = "gpu (auto: " + name + ")";
            return a;
        } else {
            grund = "auto: " + name;
        }
    }
    if (auto a = anzeige_cpu(fenster, quadrat)) {
        bericht = grund.empty() ? "cpu" : "cpu (" + grund + ")";
        return a;
    }
    return anzeige_statt_cpu(fenster, quadrat, bericht);
}

// Said only when it works; else both reasons are in SDL's error, for the
// caller's one line.
std::unique_ptr<Anzeige> anzeige_statt_cpu(SDL_Window* fenster, bool quadrat, std::string& bericht) {
    const std::string grund = SDL_GetError();
    std::string name;
    auto a = anzeige_gpu(fenster, quadrat, false, name);
    if (a)
        std::fprintf(stderr, "zelmor: cannot draw into the window's framebuffer (%s), drawing through SDL's renderer\n",
                     grund.c_str());
    else
        SDL_SetError("no framebuffer: %s; no renderer: %s", grund.c_str(), std::string(SDL_GetError()).c_str());
    bericht = "gpu (" + name + ", no framebuffer)";
    return a;
}
