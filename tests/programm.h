#pragma once
// Runs the built program headless with a script and reads its state lines.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// One value of a state line: a whole number, a text or a list.
struct Wert {
    long zahl = 0;
    std::string text;
    std::vector<Wert> liste;

    const Wert& operator[](size_t i) const { return liste.at(i); }
    operator long() const { return zahl; }
    std::vector<long> zahlen() const;
    bool operator==(const Wert& w) const = default;
};

using Zustand = std::map<std::string, Wert>;

// Reads one state line; throws std::runtime_error on anything else.
Zustand zustand_lesen(const std::string& zeile);

// Two state lines have the same fields with the same values, apart from
// those named (a test failure for each that differs).
void gleicher_zustand(Zustand a, Zustand b, std::initializer_list<const char*> ausser = {"t"});

// How the program is started: options after `--headless --data <set>`,
// and the value of BLASTER in its environment (none unless given).
struct Start {
    std::vector<std::string> optionen = {"--seed", "1"};
    std::optional<std::string> blaster;
    std::string ordner;  // where it starts; "" this process's directory
    bool ordner_weg = false;  // that folder is removed before the program starts
    long dateigrenze = 0;     // largest file it may write, in bytes (0: no limit)
    bool mit_skript = true;   // false: no --script, the options say what steers it (--replay)
    // A signal sent once the program catches it, and with nach_ausgabe
    // only once it has written to standard output (0: none).
    int signal = 0;
    bool nach_ausgabe = false;
};

struct Lauf {
    int code = -1;                    // exit code; 128 + signal when killed
    std::string aus, fehler;          // standard output and error
    std::vector<Zustand> zustaende;   // the state lines, in order
};

// Runs the program with the script's text; a run that hangs is killed.
Lauf programm(const std::string& skript, const Start& start = {});

// The program driven line by line through standard input, or through a
// named pipe given as its script.
class Sitzung {
public:
    explicit Sitzung(const Start& start = {}, bool roehre = false);
    ~Sitzung();
    Sitzung(const Sitzung&) = delete;
    Sitzung& operator=(const Sitzung&) = delete;

    // Sends the lines and a `state`; the answer, or nothing once the program has ended.
    std::optional<Zustand> frage(const std::string& zeilen = "");
    // Closes standard input and returns the exit code.
    int ende();
    // Sends a signal with standard input still open; the exit code.
    int signal(int nummer);
    std::string fehler() const;

private:
    int pid = -1, ein = -1, aus = -1;
    std::string gelesen, fehler_datei;
};

// From start-up through the two clicks of the intro into the first menu frame.
extern const char* const ins_menu;

// Pointer positions: the middles of the menu's click areas, the dialog's
// buttons and the game's abort area.
struct Punkt {
    int x, y;
};
inline constexpr Punkt gleich{36, 123}, voll{36, 136}, luecken{36, 149}, los{36, 162}, staerke{36, 175};
inline constexpr Punkt computer{187, 123}, zweiter{187, 136}, richtung{187, 149}, musik{187, 162},
    beenden{187, 175};
inline constexpr Punkt nein{110, 133}, ja{170, 133}, abbrechen{280, 190};

// A file's bytes; empty when it cannot be read.
std::string datei_lesen(const std::string& pfad);

// The script line that clicks there.
std::string klick(Punkt p);

// A PNG the program wrote, as 8-bit RGB; empty when it cannot be read.
struct Png {
    unsigned breite = 0, hoehe = 0;
    std::vector<uint8_t> rgb;
    // The pixel at (x, y) as 0xRRGGBB.
    uint32_t farbe(unsigned x, unsigned y) const;
};
Png png_lesen(const std::string& pfad);

// The first tile of the marker's line, as (column, row), or (-1, -1).
std::pair<int, int> erster_stein(const Zustand& z);
