// The settings file: what the window remembers between runs.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "host/window/einstellungen.h"
#include "programm.h"
#include "testmaschine.h"

namespace fs = std::filesystem;

namespace {

std::string lesen(const std::string& pfad) {
    std::ifstream f(pfad);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// A fresh folder as XDG_CONFIG_HOME for one test, and the file's path in it.
class Einstellung : public ::testing::Test {
protected:
    void SetUp() override {
        ordner = temp_datei(::testing::UnitTest::GetInstance()->current_test_info()->name(), "");
        fs::remove_all(ordner);
        fs::create_directories(ordner);
        setenv("XDG_CONFIG_HOME", ordner.c_str(), 1);
        datei = ordner + "/zelmor/zelmor.ini";
    }
    void TearDown() override { unsetenv("XDG_CONFIG_HOME"); }

    void schreiben(const std::string& inhalt) {
        fs::create_directories(ordner + "/zelmor");
        std::ofstream(datei) << inhalt;
    }

    std::string ordner, datei;
};

const Einstellungen alle{1100, 700, -40, 30, true, 35, Renderer::cpu, Sprache::en};

void gleiche_werte(const Einstellungen& a, const Einstellungen& b) {
    EXPECT_EQ(a.breite, b.breite);
    EXPECT_EQ(a.hoehe, b.hoehe);
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.y, b.y);
    EXPECT_EQ(a.vollbild, b.vollbild);
    EXPECT_EQ(a.lautstaerke, b.lautstaerke);
    EXPECT_EQ(a.renderer, b.renderer);
    EXPECT_EQ(a.sprache, b.sprache);
}

}  // namespace

TEST_F(Einstellung, PfadFolgtDenBasisverzeichnissen) {
    EXPECT_EQ(einstellungen_pfad(), datei);
    setenv("XDG_CONFIG_HOME", "relativ", 1);  // not absolute: not to be used
    std::string heim = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("HOME", "/home/spieler", 1);
    EXPECT_EQ(einstellungen_pfad(), "/home/spieler/.config/zelmor/zelmor.ini");
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(einstellungen_pfad(), "/home/spieler/.config/zelmor/zelmor.ini");
    setenv("HOME", heim.c_str(), 1);
}

// Written through a temporary file and a rename, read back the same; a
// link to the file stays a link.
TEST_F(Einstellung, HinUndZurueck) {
    EXPECT_EQ(einstellungen_schreiben(datei, alle), "");
    Einstellungen e;
    EXPECT_EQ(einstellungen_lesen(datei, e), "");
    gleiche_werte(e, alle);
    EXPECT_EQ(std::distance(fs::directory_iterator(ordner + "/zelmor"), fs::directory_iterator()), 1)
        << "no temporary file left";

    std::string ziel = ordner + "/dotfiles.ini";
    fs::rename(datei, ziel);
    fs::create_symlink(ziel, datei);
    Einstellungen anders = alle;
    anders.lautstaerke = 90;
    anders.vollbild = false;
    EXPECT_EQ(einstellungen_schreiben(datei, anders), "");
    EXPECT_TRUE(fs::is_symlink(datei));
    Einstellungen wieder;
    EXPECT_EQ(einstellungen_lesen(ziel, wieder), "");
    gleiche_werte(wieder, anders);

    Einstellungen nichts;
    EXPECT_EQ(einstellungen_lesen(ordner + "/fehlt.ini", nichts), "") << "the first run says nothing";
    gleiche_werte(nichts, {});
}

// What the command line says wins; what it leaves open comes from the file.
TEST_F(Einstellung, KommandozeileGewinnt) {
    ASSERT_EQ(einstellungen_schreiben(datei, alle), "");
    Optionen frei;
    einstellungen_laden(frei);
    EXPECT_EQ(frei.fenster_breite, 1100);
    EXPECT_EQ(frei.fenster_hoehe, 700);
    EXPECT_EQ(frei.fenster_x, -40);
    EXPECT_EQ(frei.fenster_y, 30);
    EXPECT_TRUE(frei.fullscreen);
    EXPECT_EQ(frei.volume, 35);
    EXPECT_EQ(frei.renderer, Renderer::cpu);

    Optionen gesagt;
    const char* argv[] = {"zelmor", "--scale", "2", "--volume", "60", "--renderer", "gpu"};
    ASSERT_EQ(optionen_lesen(7, const_cast<char**>(argv), gesagt), -1);
    einstellungen_laden(gesagt);
    EXPECT_EQ(gesagt.scale, 2);
    EXPECT_FALSE(gesagt.fenster_breite);
    EXPECT_FALSE(gesagt.fenster_hoehe);
    EXPECT_EQ(gesagt.fenster_x, -40) << "the place is not on the command line";
    EXPECT_EQ(gesagt.volume, 60);
    EXPECT_EQ(gesagt.renderer, Renderer::gpu);
}

// The language is the player's line in the file: it is the default, the
// command line's counts for its run alone, and the file keeps the line.
TEST_F(Einstellung, SpracheNurAusDerDatei) {
    EXPECT_EQ(einstellungen_sprache(), std::nullopt);
    schreiben("[window]\nwidth = 900\nheight = 700\n[game]\nlanguage = en\n");
    EXPECT_EQ(einstellungen_sprache(), Sprache::en);

    Optionen o;
    const char* argv[] = {"zelmor", "--language", "de"};
    ASSERT_EQ(optionen_lesen(3, const_cast<char**>(argv), o), -1);
    einstellungen_laden(o);
    EXPECT_EQ(o.sprache, Sprache::de);
    einstellungen_fenster(false, 0, 0, 800, 600);
    einstellungen_sichern();
    EXPECT_NE(lesen(datei).find("[game]\nlanguage = en\n"), std::string::npos) << lesen(datei);

    schreiben("[game]\nlanguage = fr\n");
    Einstellungen e;
    EXPECT_NE(einstellungen_lesen(datei, e), "") << "not understood";
    EXPECT_EQ(einstellungen_sprache(), std::nullopt);
}

// Every line not understood is skipped, with one warning that names the
// first; everything else in the file still counts.
TEST_F(Einstellung, VerstuemmelteDatei) {
    schreiben(
        "[window]\n"
        "width = wide\n"
        "height = 600\n"
        "this is no setting\n"
        "x = 12\n"
        "y = 7 px\n"
        "fullscreen = perhaps\n"
        "renderer = vulkan\n"
        "[sound]\n"
        "volume = 101\n"
        "colour = blue\n"
        "[other]\n"
        "volume = 20\n");
    Einstellungen e;
    std::string w = einstellungen_lesen(datei, e);
    EXPECT_NE(w.find(datei + " line 2"), std::string::npos) << w;
    EXPECT_EQ(w.find('\n'), std::string::npos) << "one line";
    gleiche_werte(e, Einstellungen{std::nullopt, 600, 12, std::nullopt, std::nullopt, std::nullopt, std::nullopt});

    std::string muell(3000, '\0');
    for (size_t i = 0; i < muell.size(); ++i) muell[i] = char(i * 7919 % 251);
    schreiben(muell);
    Einstellungen m;
    EXPECT_NE(einstellungen_lesen(datei, m), "");
}

// A file that cannot be read or written costs a warning, never the run.
TEST_F(Einstellung, NichtLesbarUndNichtSchreibbar) {
    fs::create_directories(datei);  // the file's name taken by a folder
    Einstellungen e;
    EXPECT_NE(einstellungen_lesen(datei, e), "");
    EXPECT_NE(einstellungen_schreiben(datei, alle), "");
    EXPECT_TRUE(fs::is_directory(datei));

    fs::remove_all(ordner + "/zelmor");
    std::ofstream(ordner + "/zelmor") << "a file where the folder should be";
    std::string w = einstellungen_schreiben(datei, alle);
    EXPECT_NE(w.find("cannot write"), std::string::npos) << w;
    EXPECT_EQ(lesen(ordner + "/zelmor"), "a file where the folder should be");
}

// Headless runs neither read the file nor write it.
TEST_F(Einstellung, OhneFensterUnberuehrt) {
    schreiben("[window]\nthis is no setting\n");
    Lauf l = programm("wait 100\nquit\n");
    EXPECT_EQ(l.code, 0);
    EXPECT_EQ(l.fehler, "");
    EXPECT_EQ(lesen(datei), "[window]\nthis is no setting\n");
}
