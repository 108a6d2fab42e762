#pragma once
// The command line of the program.
#include <cstdint>
#include <optional>
#include <span>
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
    std::string netz;                      // the broker of a game over the network, "" none
    std::string raum;                      // its room: "new", or a room's code
    uint64_t weg_grenze_s = 300;           // the other side away this long: the game is the player's
    // The window's size and place as remembered (host/window/einstellungen.h).
    std::optional<int> fenster_breite, fenster_hoehe, fenster_x, fenster_y;
};

// The words of --renderer and the settings file: auto, cpu, gpu.
std::optional<Renderer> renderer_namens(const std::string& wort);
// The words of --language, the settings file and a recording, in the order
// of Sprache: de, en. Every list of the editions is made from this one.
std::optional<Sprache> sprache_namens(const std::string& wort);
const char* sprache_wort(Sprache s);
std::span<const char* const> sprachen();
std::string sprachen_aufzaehlung();  // "de or en"

// One option of the command line: its name, the word for its value ("" a
// switch), its words for --help (a line each), what it sets, and what a
// bad value is told it takes ("" when any non-empty value will do).
struct Option {
    std::string name, wert, hilfe;
    bool (*setzen)(Optionen& o, const char* wert);
    std::string erwartet;
};
// Every option, in the order --help lists them; the README, the man page
// and the web page's address options are checked against it.
std::span<const Option> optionen_tabelle();
// --help's list of the options, from "zelmor [options]" to "--help, --version".
std::string optionen_uebersicht();

// Returns -1 to go on, or an exit code (after --help, --version or bad usage).
int optionen_lesen(int argc, char** argv, Optionen& o);
