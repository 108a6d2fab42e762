#pragma once
// The command line of the program.
#include <cstdint>
#include <optional>
#include <string>

// How the picture reaches the window: auto chooses gpu only on a real GPU.
enum class Renderer { automatisch, cpu, gpu };

// The edition: the German game as it was, or the English one.
enum class Sprache { de, en };

struct Optionen {
    std::string data;
    bool nosound = false;
    bool fullscreen = false;
    int scale = 3;
    bool scale_gegeben = false;            // --scale wins over the remembered size
    bool square_pixels = false;
    std::optional<Renderer> renderer;      // --renderer, else auto
    std::optional<Sprache> sprache;        // --language, else the settings file's, else German
    std::optional<uint32_t> seed;
    bool headless = false;
    std::string script;                    // "" none, "-" standard input
    std::string record;                    // a recording to write, "" none
    std::string replay;                    // a recording to play back, "" none
    std::string shots;                     // "" the start directory
    std::string wav;
    std::optional<uint64_t> max_time;
    std::optional<uint64_t> max_wall;
    std::optional<int> volume;             // --volume, else remembered, else the default
    // The window's size and place as remembered (host/window/einstellungen.h).
    std::optional<int> fenster_breite, fenster_hoehe, fenster_x, fenster_y;
};

// The words of --renderer and the settings file: auto, cpu, gpu.
std::optional<Renderer> renderer_namens(const std::string& wort);
// The words of --language and the settings file: de, en.
std::optional<Sprache> sprache_namens(const std::string& wort);
const char* sprache_wort(Sprache s);

// Returns -1 to go on, or an exit code (after --help, --version or bad usage).
int optionen_lesen(int argc, char** argv, Optionen& o);
