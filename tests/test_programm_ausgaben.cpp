// Output files of the running program: a WAV file and PNG screenshots are
// either complete or reported, with exit code 4.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "programm.h"
#include "testmaschine.h"

namespace {

namespace fs = std::filesystem;

constexpr uint32_t sekunde = 44100 * 4;  // bytes of one second of 16-bit stereo

std::vector<unsigned char> lesen(const std::string& pfad) {
    std::ifstream f(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

uint32_t wort32(const std::vector<unsigned char>& d, size_t i) {
    return d[i] | d[i + 1] << 8 | d[i + 2] << 16 | uint32_t(d[i + 3]) << 24;
}

// The header's sizes as a player reads them: the data size, or -1 when the
// two fields do not agree or claim more than the file holds.
long wav_daten(const std::vector<unsigned char>& d) {
    if (d.size() < 44 || std::string(d.begin(), d.begin() + 4) != "RIFF") return -1;
    uint32_t daten = wort32(d, 40);
    if (wort32(d, 4) != daten + 36 || daten % 4 || daten > d.size() - 44) return -1;
    return long(daten);
}

size_t zeilen(const std::string& s) { return size_t(std::count(s.begin(), s.end(), '\n')); }

}  // namespace

TEST(ProgrammAusgaben, WavAufEinVollesGeraetWirdGemeldet) {
    Lauf l = programm("wait 3000\nquit\n", {{"--wav", "/dev/full"}, {}});
    EXPECT_EQ(l.code, 4);
    EXPECT_NE(l.fehler.find("cannot write /dev/full: No space left on device"), std::string::npos) << l.fehler;
    EXPECT_EQ(zeilen(l.fehler), 1u) << l.fehler;
}

// The header follows the music at least once a second, so a run killed
// without warning leaves a file that plays up to the last update.
TEST(ProgrammAusgaben, AbgebrochenerLaufHinterlaesstEinSpielbaresWav) {
    std::string wav = temp_datei("getoetet.wav", "");
    Sitzung s({{"--seed", "1", "--wav", wav}, {}});
    ASSERT_TRUE(s.frage("wait 5000\n")) << s.fehler();
    EXPECT_EQ(s.signal(SIGKILL), 128 + SIGKILL);
    long daten = wav_daten(lesen(wav));
    EXPECT_GE(daten, long(4 * sekunde));
    EXPECT_LE(daten, long(5 * sekunde));
}

// Without the card there is no music; the file holds silence as long as the run.
TEST(ProgrammAusgaben, NosoundWavIstStille) {
    std::string wav = temp_datei("still.wav", "");
    Lauf l = programm("wait 2000\nquit\n", {{"--nosound", "--wav", wav}, {}});
    EXPECT_EQ(l.code, 0);
    EXPECT_NE(l.fehler.find("no music to write"), std::string::npos) << l.fehler;
    EXPECT_EQ(zeilen(l.fehler), 1u) << l.fehler;
    auto d = lesen(wav);
    EXPECT_EQ(wav_daten(d), long(2 * sekunde));
    EXPECT_TRUE(std::all_of(d.begin() + 44, d.end(), [](unsigned char b) { return b == 0; }));
}

// A shot that cannot be written ends the script with 4 and leaves nothing
// behind, not even a part of the file; one that can leaves exactly itself.
TEST(ProgrammAusgaben, BildIstVollstaendigOderGemeldet) {
    struct Fall {
        const char* name;
        bool ordner_da, ordner_weg;
        long dateigrenze;
        int code;
        const char* meldung;
    };
    const Fall faelle[] = {
        {"written", true, false, 0, 0, ""},
        {"folder missing", false, false, 0, 4, "No such file or directory"},
        {"disk full", true, false, 2000, 4, "File too large"},
        {"start folder gone", true, true, 0, 4, "the folder the program started in is gone"},
    };
    // A name of this run's own, so that nothing left by another can interfere.
    const std::string name = "bild-" + std::to_string(getpid()) + ".png";
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::string o = temp_ordner("bilder"), ziel = f.ordner_da ? o : o + "/fehlt";
        Start st;
        st.optionen = {"--seed", "1"};
        if (f.ordner_weg)
            st.ordner = o;
        else
            st.optionen.insert(st.optionen.end(), {"--shots", ziel});
        st.ordner_weg = f.ordner_weg;
        st.dateigrenze = f.dateigrenze;
        Lauf l = programm(std::string(ins_menu) + "shot " + name + "\nstate\n", st);
        EXPECT_EQ(l.code, f.code) << l.fehler;
        EXPECT_NE(l.fehler.find(f.meldung), std::string::npos) << l.fehler;
        EXPECT_EQ(l.zustaende.size(), f.code ? 0u : 1u) << "the run ends at the failed shot";
        std::vector<std::string> da;
        if (fs::exists(o))
            for (auto& e : fs::directory_iterator(o)) da.push_back(e.path().filename().string());
        EXPECT_EQ(da, f.code ? std::vector<std::string>{} : std::vector<std::string>{name});
        EXPECT_FALSE(fs::exists(fs::path(ZELMOR_DATEN_DIR) / name)) << "never anywhere else";
    }
}
