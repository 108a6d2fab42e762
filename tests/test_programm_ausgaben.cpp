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

// The header as a player reads it: the data size, or -1 when it is not 16-bit
// stereo PCM at 44100 Hz with the byte rate and block size that go with
// that, or the two size fields do not agree or claim more than the file holds.
long wav_daten(const std::vector<unsigned char>& d) {
    if (d.size() < 44 || std::string(d.begin(), d.begin() + 4) != "RIFF") return -1;
    const uint16_t format = uint16_t(d[20] | d[21] << 8), kanaele = uint16_t(d[22] | d[23] << 8);
    const uint16_t block = uint16_t(d[32] | d[33] << 8), bits = uint16_t(d[34] | d[35] << 8);
    if (format != 1 || kanaele != 2 || bits != 16 || block != kanaele * bits / 8 || wort32(d, 24) != 44100 ||
        wort32(d, 28) != 44100u * block)
        return -1;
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
// F12 is the player's key: its failure is said, and the run goes on.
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
        for (bool taste : {false, true}) {
            SCOPED_TRACE(testing::Message() << f.name << (taste ? ", F12" : ", shot"));
            std::string o = temp_ordner("bilder"), ziel = f.ordner_da ? o : o + "/fehlt";
            Start st;
            st.optionen = {"--seed", "1"};
            if (f.ordner_weg)
                st.ordner = o;
            else
                st.optionen.insert(st.optionen.end(), {"--shots", ziel});
            st.ordner_weg = f.ordner_weg;
            st.dateigrenze = f.dateigrenze;
            Lauf l = programm(std::string(ins_menu) + (taste ? "key f12\n" : "shot " + name + "\n") + "state\n", st);
            const int code = taste ? 0 : f.code;
            EXPECT_EQ(l.code, code) << l.fehler;
            EXPECT_NE(l.fehler.find(f.meldung), std::string::npos) << l.fehler;
            EXPECT_EQ(zeilen(l.fehler), f.code ? 1u : 0u) << l.fehler;
            EXPECT_EQ(l.zustaende.size(), code ? 0u : 1u) << "the run ends at a failed shot";
            std::vector<std::string> da;
            if (fs::exists(o))
                for (auto& e : fs::directory_iterator(o)) da.push_back(e.path().filename().string());
            const std::string geschrieben = taste ? "zelmor-0001.png" : name;
            EXPECT_EQ(da, f.code ? std::vector<std::string>{} : std::vector<std::string>{geschrieben});
            EXPECT_FALSE(fs::exists(fs::path(ZELMOR_DATEN_DIR) / geschrieben)) << "never anywhere else";
        }
    }
}

// F12 names the file it wrote by its whole path, the folders joined with
// one '/' each: from the root folder, or with --shots ending in one.
TEST(ProgrammAusgaben, BildpfadOhneDoppeltenSchraegstrich) {
    const std::string o = temp_ordner("pfad");
    const std::pair<Start, std::string> faelle[] = {
        {{{"--seed", "1", "--shots", o.substr(1)}, {}, "/"}, o + "/zelmor-0001.png\n"},
        {{{"--seed", "1", "--shots", o + "/"}, {}}, o + "/zelmor-0002.png\n"},
    };
    for (const auto& [st, pfad] : faelle) {
        SCOPED_TRACE(pfad);
        Lauf l = programm("key f12\nquit\n", st);
        EXPECT_EQ(l.code, 0) << l.fehler;
        EXPECT_EQ(l.aus, "ZELMOR VERSION 1.0\n" + pfad);
        EXPECT_TRUE(fs::exists(pfad.substr(0, pfad.size() - 1)));
    }
}
