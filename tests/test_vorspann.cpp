// The intro's rising bands: a band of the first logo rises out of the
// bottom edge, growing to its full height and no further.
#include <filesystem>
#include <fstream>
#include <string>

#include "game/vorspann.h"
#include "graphics/seiten.h"
#include "pc/ende.h"
#include "testmaschine.h"
#include "tools/pcx_schreiben.h"

namespace {

// The rows of page 0 in colour 7 at x 160, the tallest seen while the band
// is full width (the first) and while it is not (the second).
constexpr uint8_t farbe = 7;
int hoechste_breite = 0, hoechste_schmale = 0;

std::string band_messen() {
    int hoehe = 0;
    bool breit = false;
    for (int y = 0; y < seite_hoehe; ++y) {
        hoehe += screenadr[y * seite_breite + 160] == farbe;
        breit |= screenadr[y * seite_breite + 20] == farbe;
    }
    int& hoechste = breit ? hoechste_breite : hoechste_schmale;
    hoechste = std::max(hoechste, hoehe);
    return "\"band\":" + std::to_string(hoehe);
}

}  // namespace

using Vorspann = Testmaschine;

// A first logo without a transparent pixel, so that every row of a band
// shows: the first band (rows 0..39) is 40 rows high, the second (rows
// 155..170) 16, however long they rise.
TEST_F(Vorspann, AufsteigendeBaenderHabenIhreHoehe) {
    const auto vorher = std::filesystem::current_path();
    const std::string ordner = temp_ordner() + "/vorspann";
    std::filesystem::create_directories(ordner);
    // The title after it is black, so that its wipe shows no band.
    Bild logo, titel;
    logo.pix.fill(farbe);
    logo.farben[3 * farbe] = 63;
    for (auto [name, bild] : {std::pair{"WEX0.MCP", &logo}, {"ZEL003.MCP", &titel}}) {
        const std::vector<uint8_t> datei = pcx_daten(*bild);
        std::ofstream(ordner + "/" + name, std::ios::binary)
            .write(reinterpret_cast<const char*>(datei.data()), std::streamsize(datei.size()));
    }
    std::string skript;
    for (int t = 0; t < 10000; t += 50) skript += "wait 50\nstate\n";
    testlauf_beenden();
    starten(temp_datei("baender.txt", skript + "quit\n"), false, band_messen);
    std::filesystem::current_path(ordner);
    try {
        vorspann();
    } catch (const ProgrammEnde& e) {
        EXPECT_EQ(e.code, 0);
    }
    std::filesystem::current_path(vorher);
    EXPECT_EQ(hoechste_breite, 40);
    EXPECT_EQ(hoechste_schmale, 16);
}
