#include "host/optionen.h"

#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "host/zahl.h"

namespace {

constexpr const char* renderer_woerter[] = {"auto", "cpu", "gpu"};
constexpr const char* sprach_woerter[] = {"de", "en"};

// The value whose word this is, in a table of words in the order of the values.
template <class Wert, size_t n>
std::optional<Wert> namens(const char* const (&woerter)[n], const std::string& wort) {
    for (size_t i = 0; i < n; ++i)
        if (wort == woerter[i]) return Wert(i);
    return std::nullopt;
}

// "a, b or c", the first word followed by erstes.
template <size_t n>
std::string aufzaehlung(const char* const (&woerter)[n], const char* erstes = "") {
    std::string s;
    for (size_t i = 0; i < n; ++i)
        s += std::string(i == 0 ? "" : i + 1 == n ? " or " : ", ") + woerter[i] + (i == 0 ? erstes : "");
    return s;
}

// What an option sets: a switch, a text, a number in von..bis.
template <auto feld>
bool schalter(Optionen& o, const char*) {
    return o.*feld = true;
}
template <auto feld>
bool text(Optionen& o, const char* w) {
    return !(o.*feld = w).empty();
}
template <auto feld, int64_t von, int64_t bis>
bool zahl(Optionen& o, const char* w) {
    const auto n = zahl_lesen(w, von, bis);
    if (n) o.*feld = *n;
    return n.has_value();
}

// In microseconds a limit must still fit the machine's clock.
constexpr int64_t ms_hoechstens = int64_t(UINT64_MAX / 2000);

// Built at start: some words come from the lists above.
const std::vector<Option> tabelle = {
    {"--data", "DIR",
     "change to DIR before starting (the game reads its files from there);\n"
     "without it: $ZELMOR_DATA, the installed data, the build's data",
     text<&Optionen::data>, ""},
    {"--nosound", "", "run as a machine without the sound card", schalter<&Optionen::nosound>, ""},
    {"--fullscreen", "", "start in fullscreen", schalter<&Optionen::fullscreen>, ""},
    {"--scale", "N", "window of N x 320 by N x 240 pixels (default 3)",
     [](Optionen& o, const char* w) { return zahl<&Optionen::scale, 1, 16>(o, w) && (o.scale_gegeben = true); },
     "1..16"},
    {"--square-pixels", "", "square pixels (16:10) instead of the original 4:3 picture",
     schalter<&Optionen::square_pixels>, ""},
    {"--renderer", "R", aufzaehlung(renderer_woerter, " (default)") + ": how the picture reaches the window",
     [](Optionen& o, const char* w) { return (o.renderer = renderer_namens(w)).has_value(); },
     aufzaehlung(renderer_woerter)},
    {"--language", "L", aufzaehlung(sprach_woerter, " (default)") + ": the German or the English edition",
     [](Optionen& o, const char* w) { return (o.sprache = sprache_namens(w)).has_value(); },
     aufzaehlung(sprach_woerter)},
    {"--volume", "N", "music volume 0..100 (default 80)", zahl<&Optionen::volume, 0, 100>, "0..100"},
    {"--seed", "N", "seed the random generator with N instead of the clock", zahl<&Optionen::seed, 0, UINT32_MAX>,
     "0..4294967295"},
    {"--headless", "", "no window, no audio device, virtual clock", schalter<&Optionen::headless>, ""},
    {"--script", "FILE", "drive the pointer from a script; '-' reads it from standard input",
     text<&Optionen::script>, ""},
    {"--record", "FILE", "write what the game receives into FILE, a script that replays it",
     text<&Optionen::record>, ""},
    {"--replay", "FILE",
     "play a recording back (in the window at its pace, Esc ends it;\n"
     "with --headless at once), with the seed and sound it names",
     text<&Optionen::replay>, ""},
    {"--shots", "DIR",
     "where screenshots go (default: the directory the program was started in;\n"
     "a replay saves its recording's F12 pictures again only when given)",
     text<&Optionen::shots>, ""},
    {"--wav", "FILE", "headless: write the music that plays to a WAV file", text<&Optionen::wav>, ""},
    {"--net", "URL",
     "play the two-player game with someone on another machine, through the\n"
     "MQTT broker at URL (mqtt://HOST[:PORT] or mqtts://HOST[:PORT])",
     text<&Optionen::netz>, ""},
    {"--room", "CODE", "with --net: join the room CODE, or make one with 'new'", text<&Optionen::raum>, ""},
    {"--away-limit", "S",
     "with --net: after the other player has been away S seconds (default 300),\n"
     "the game is this player's",
     zahl<&Optionen::weg_grenze_s, 1, 86400>, "1..86400"},
    {"--max-time", "MS", "headless: end with exit code 3 after MS ms of machine time",
     zahl<&Optionen::max_time, 0, ms_hoechstens>, "milliseconds"},
    {"--max-wall", "MS", "end with exit code 3 after MS ms of wall time (a watchdog for scripted runs)",
     zahl<&Optionen::max_wall, 0, ms_hoechstens>, "milliseconds"},
};

const char* const nachwort =
    "Keys: Esc skips the intro, asks to quit in the menu and to abort in a game,\n"
    "answers no in a question and goes on at the end of a game; Space goes on\n"
    "where the game waits for a click; M mutes, + and - change the volume;\n"
    "F11 or Alt+Enter fullscreen; F12 screenshot; F1 the rules and the keys.\n"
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

int fehler(const std::string& was) {
    std::fprintf(stderr, "zelmor: %s\n", was.c_str());
    std::fprintf(stderr, "Try 'zelmor --help'.\n");
    return 2;
}

}  // namespace

std::span<const Option> optionen_tabelle() { return tabelle; }

std::string optionen_uebersicht() {
    constexpr size_t spalte = 19;
    std::string s = "zelmor [options]\n";
    for (const Option& o : tabelle) {
        std::string kopf = "  " + o.name + (o.wert.empty() ? "" : " " + o.wert);
        kopf.resize(std::max(kopf.size() + 2, spalte), ' ');
        const char* zeile = o.hilfe.c_str();
        for (bool erste = true; zeile; erste = false) {
            const char* ende = std::strchr(zeile, '\n');
            s += (erste ? kopf : std::string(spalte, ' ')) +
                 std::string(zeile, ende ? size_t(ende - zeile) : std::strlen(zeile)) + '\n';
            zeile = ende ? ende + 1 : nullptr;
        }
    }
    return s + "  --help, --version\n";
}

std::optional<Renderer> renderer_namens(const std::string& wort) { return namens<Renderer>(renderer_woerter, wort); }

std::optional<Sprache> sprache_namens(const std::string& wort) { return namens<Sprache>(sprach_woerter, wort); }
const char* sprache_wort(Sprache s) { return sprach_woerter[int(s)]; }
std::span<const char* const> sprachen() { return sprach_woerter; }
std::string sprachen_aufzaehlung() { return aufzaehlung(sprach_woerter); }

int optionen_lesen(int argc, char** argv, Optionen& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--help") {
            std::fputs(("usage: " + optionen_uebersicht() + nachwort).c_str(), stdout);
            return 0;
        }
        if (a == "--version") {
            std::printf("zelmor %s\n", ZELMOR_VERSION);
            return 0;
        }
        const Option* opt = nullptr;
        for (const Option& t : tabelle)
            if (a == t.name) opt = &t;
        if (!opt) return fehler("unknown option " + a);
        const char* wert = nullptr;
        if (!opt->wert.empty()) {
            wert = i + 1 < argc ? argv[++i] : nullptr;
            if (opt->erwartet.empty() && (!wert || !*wert)) return fehler("missing value for " + a);
        }
        if (!opt->setzen(o, wert ? wert : ""))
            return fehler(a + " takes " + opt->erwartet + ", not" + (wert ? std::string(" ") + wert : ""));
    }
    if (!o.headless && (!o.wav.empty() || o.max_time)) return fehler("--wav and --max-time go with --headless");
    if (!o.replay.empty() && !o.script.empty()) return fehler("--replay and --script both steer: give one");
    if (!o.replay.empty() && (o.seed || o.sprache || o.nosound))
        return fehler("--replay takes the seed, the language and the sound from the recording");
    if (o.netz.empty() != o.raum.empty()) return fehler("--net and --room go together");
    if (!o.netz.empty() && (!o.replay.empty() || o.seed))
        return fehler("--net makes the seed with the other side: no --replay or --seed with it");
    return -1;
}
