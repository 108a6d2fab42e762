#include "host/optionen.h"

#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

#include "host/zahl.h"

namespace {

const char* const hilfe =
    "usage: zelmor [options]\n"
    "  --data DIR       change to DIR before starting (the game reads its files from there);\n"
    "                   without it: $ZELMOR_DATA, the installed data, the build's data\n"
    "  --nosound        run as a machine without the sound card\n"
    "  --fullscreen     start in fullscreen\n"
    "  --scale N        window of N x 320 by N x 240 pixels (default 3)\n"
    "  --square-pixels  square pixels (16:10) instead of the original 4:3 picture\n"
    "  --renderer R     auto (default), cpu or gpu: how the picture reaches the window\n"
    "  --language L     de (default) or en: the German or the English edition\n"
    "  --volume N       music volume 0..100 (default 80)\n"
    "  --seed N         seed the random generator with N instead of the clock\n"
    "  --headless       no window, no audio device, virtual clock\n"
    "  --script FILE    drive the pointer from a script; '-' reads it from standard input\n"
    "  --record FILE    write what the game receives into FILE, a script that replays it\n"
    "  --replay FILE    play a recording back (in the window at its pace, Esc ends it;\n"
    "                   with --headless at once), with the seed and sound it names\n"
    "  --shots DIR      where screenshots go (default: the directory the program was started in;\n"
    "                   a replay saves its recording's F12 pictures again only when given)\n"
    "  --wav FILE       headless: write the music that plays to a WAV file\n"
    "  --max-time MS    headless: end with exit code 3 after MS ms of machine time\n"
    "  --max-wall MS    end with exit code 3 after MS ms of wall time (a watchdog for scripted runs)\n"
    "  --help, --version\n"
    "Keys: Esc skips the intro, asks to quit in the menu and to abort in a game,\n"
    "answers no in a question and goes on at the end of a game; Space goes on\n"
    "where the game waits for a click; M mutes, + and - change the volume;\n"
    "F11 or Alt+Enter fullscreen; F12 screenshot.\n"
    "What the player changes in the window (its size, place and fullscreen, the volume)\n"
    "is kept in $XDG_CONFIG_HOME/zelmor/zelmor.ini (~/.config/zelmor/zelmor.ini when\n"
    "unset); options on the command line hold for their run only.\n"
    "--language en: the English edition, its words and its data set (the folder en\n"
    "in the German one's, or in --data DIR; a DIR without it gives only the words). A line\n"
    "`language = en' under [game] in that file makes it the default of window runs.\n"
    "--renderer: cpu scales the picture itself into the window and sends only the rows\n"
    "that changed; gpu lets the graphics card scale it; auto takes gpu only on a real\n"
    "graphics card, not on a software rasterizer such as llvmpipe.\n"
    "Exit codes: 0  a normal end (quit, window closed, a signal, a script's end)\n"
    "            2  bad usage, a bad or unreadable script, no display or the display lost\n"
    "            3  --max-time or --max-wall reached, or a script's `until' timed out\n"
    "            4  an output file (WAV, a script's shot, a recording) could not be written\n"
    "            5  a script's `check' (a recording's) found the game otherwise\n"
    "When one end comes while another is under way, the first one's code is the exit code.\n";

constexpr const char* renderer_woerter[] = {"auto", "cpu", "gpu"};
constexpr const char* sprach_woerter[] = {"de", "en"};

// The value whose word this is, in a table of words in the order of the values.
template <class Wert, size_t n>
std::optional<Wert> namens(const char* const (&woerter)[n], const std::string& wort) {
    for (size_t i = 0; i < n; ++i)
        if (wort == woerter[i]) return Wert(i);
    return std::nullopt;
}

int fehler(const char* was, const char* arg) {
    std::fprintf(stderr, "zelmor: %s%s%s\n", was, arg ? " " : "", arg ? arg : "");
    std::fprintf(stderr, "Try 'zelmor --help'.\n");
    return 2;
}

}  // namespace

std::optional<Renderer> renderer_namens(const std::string& wort) { return namens<Renderer>(renderer_woerter, wort); }
const char* renderer_wort(Renderer r) { return renderer_woerter[int(r)]; }

std::optional<Sprache> sprache_namens(const std::string& wort) { return namens<Sprache>(sprach_woerter, wort); }
const char* sprache_wort(Sprache s) { return sprach_woerter[int(s)]; }

int optionen_lesen(int argc, char** argv, Optionen& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        const char* wert = i + 1 < argc ? argv[i + 1] : nullptr;
        auto braucht = [&] {
            if (!wert) return false;
            ++i;
            return true;
        };
        // The option's number, when it has one in von..bis.
        auto zahl = [&](int64_t von, int64_t bis) { return braucht() ? zahl_lesen(wert, von, bis) : std::nullopt; };
        if (a == "--help") {
            std::fputs(hilfe, stdout);
            return 0;
        } else if (a == "--version") {
            std::printf("zelmor %s\n", ZELMOR_VERSION);
            return 0;
        } else if (a == "--nosound") {
            o.nosound = true;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--square-pixels") {
            o.square_pixels = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--data" || a == "--script" || a == "--shots" || a == "--wav" || a == "--record" ||
                   a == "--replay") {
            if (!braucht() || !*wert) return fehler("missing value for", a.c_str());
            (a == "--data"     ? o.data
             : a == "--script" ? o.script
             : a == "--shots"  ? o.shots
             : a == "--wav"    ? o.wav
             : a == "--record" ? o.record
                               : o.replay) = wert;
        } else if (a == "--scale") {
            auto n = zahl(1, 16);
            if (!n) return fehler("--scale takes 1..16, not", wert);
            o.scale = int(*n);
            o.scale_gegeben = true;
        } else if (a == "--volume") {
            auto n = zahl(0, 100);
            if (!n) return fehler("--volume takes 0..100, not", wert);
            o.volume = int(*n);
        } else if (a == "--renderer") {
            o.renderer = renderer_namens(braucht() ? wert : "");
            if (!o.renderer) return fehler("--renderer takes auto, cpu or gpu, not", wert);
        } else if (a == "--language") {
            o.sprache = sprache_namens(braucht() ? wert : "");
            if (!o.sprache) return fehler("--language takes de or en, not", wert);
        } else if (a == "--seed") {
            auto n = zahl(0, UINT32_MAX);
            if (!n) return fehler("--seed takes 0..4294967295, not", wert);
            o.seed = uint32_t(*n);
        } else if (a == "--max-time" || a == "--max-wall") {
            // In microseconds the limit must still fit the machine's clock.
            auto n = zahl(0, int64_t(UINT64_MAX / 2000));
            if (!n) return fehler((a + " takes milliseconds, not").c_str(), wert);
            (a == "--max-time" ? o.max_time : o.max_wall) = uint64_t(*n);
        } else {
            return fehler("unknown option", a.c_str());
        }
    }
    if (!o.headless && (!o.wav.empty() || o.max_time))
        return fehler("--wav and --max-time go with --headless", nullptr);
    if (!o.replay.empty() && !o.script.empty()) return fehler("--replay and --script both steer: give one", nullptr);
    if (!o.replay.empty() && (o.seed || o.sprache || o.nosound))
        return fehler("--replay takes the seed, the language and the sound from the recording", nullptr);
    return -1;
}
