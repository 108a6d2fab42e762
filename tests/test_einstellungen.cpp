// The settings file: what the window remembers between runs.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <tuple>
#include <vector>

#include "host/audio/lautstaerke.h"
#include "host/window/einstellungen.h"
#include "host/window/fensterhilfe.h"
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

// Everything the program writes (the language is the player's line alone).
const Einstellungen alle{1100, 700, -40, 30, true, 35};

void gleiche_werte(const Einstellungen& a, const Einstellungen& b) {
    EXPECT_EQ(a.breite, b.breite);
    EXPECT_EQ(a.hoehe, b.hoehe);
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.y, b.y);
    EXPECT_EQ(a.vollbild, b.vollbild);
    EXPECT_EQ(a.lautstaerke, b.lautstaerke);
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
// link of the player's to a file of theirs stays a link.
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

// Every line not understood is skipped, with one warning that names them
// (ten, then how many more); everything else in the file still counts.
TEST_F(Einstellung, VerstuemmelteDatei) {
    const std::string zwoelf = "[window]\n" + [] {
        std::string z;
        for (int k = 0; k < 12; ++k) z += "width = " + std::to_string(k) + "\n";
        return z;
    }();
    const std::tuple<std::string, std::string, Einstellungen> faelle[] = {
        {"[window]\nwidth = wide\nheight = 600\nthis is no setting\nx = 12\n[windw]\ny = 7\n",
         "lines 2, 4, 7 not understood", {std::nullopt, 600, 12}},
        {"[window]\n"
         "y = 7 px\n"
         "fullscreen = perhaps\n"
         "renderer = vulkan\n"   // no longer kept, whatever it says
         "  ; a comment\n"
         "[sound\n"
         "[sound]\n"
         "volume = 101\n"
         "colour = blue\n"
         "[other]\n"
         "volume = 20\n",
         "lines 2, 3, 6, 8, 9, 11 not understood", {}},
        {"\xEF\xBB\xBF[sound]\nvolume = 20\n" + std::string(300, 'x') + "\n", "line 3 not", {.lautstaerke = 20}},
        // A bad value leaves what an earlier line set.
        {"[game]\nlanguage = en\nlanguage = xx\n[sound]\nvolume = 30\nvolume = loud\n[window]\nfullscreen = yes\n"
         "fullscreen = sometimes\nx = 5\nx = far\n",
         "lines 3, 6, 9, 11 not understood", {.x = 5, .vollbild = true, .lautstaerke = 30, .sprache = Sprache::en}},
        {zwoelf, "lines 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 and 2 more not understood", {}},
    };
    for (const auto& [text, meldung, werte] : faelle) {
        SCOPED_TRACE(text.substr(0, 40));
        schreiben(text);
        Einstellungen e;
        std::string w = einstellungen_lesen(datei, e);
        EXPECT_NE(w.find(datei + ": " + meldung), std::string::npos) << w;
        EXPECT_EQ(w.find('\n'), std::string::npos) << "one line";
        gleiche_werte(e, werte);
    }

    std::string muell(3000, '\0');
    for (size_t i = 0; i < muell.size(); ++i) muell[i] = char(i * 7919 % 251);
    schreiben(muell);
    Einstellungen m;
    EXPECT_NE(einstellungen_lesen(datei, m), "");
}

// What the player changed in the window is kept, laid over the file; what
// the command line chose is for its run only. A run that changed nothing
// leaves the file as it was, comments and all.
TEST_F(Einstellung, NurWasDerSpielerImFensterWaehlt) {
    struct Lage {
        bool voll;
        int x, y, b, h;
    };
    struct Fall {
        const char* was;
        std::vector<const char*> optionen;
        Lage anfang;                      // the window as it opened
        std::vector<Lage> danach;         // as the player changed it
        std::optional<int> lautstaerke;   // set by the volume keys
        Einstellungen soll;               // the file afterwards
    };
    const std::string datei_vorher =
        "; the player's own comment\n[window]\nwidth = 1100\nheight = 700\nx = -40\ny = 30\n"
        "fullscreen = no\nrenderer = gpu\n[sound]\nvolume = 35\n";
    const Einstellungen vorher{1100, 700, -40, 30, false, 35};
    auto mit = [&](auto aendern) {
        Einstellungen e = vorher;
        aendern(e);
        return e;
    };
    const Fall faelle[] = {
        {"nothing changed", {}, {false, -40, 30, 1100, 700}, {}, {}, vorher},
        {"options only", {"--scale", "2", "--volume", "60", "--fullscreen", "--renderer", "cpu"},
         {true, -40, 30, 640, 480}, {}, {}, vorher},
        {"resized after --scale", {"--scale", "2"}, {false, -40, 30, 640, 480}, {{false, -40, 30, 800, 600}}, {},
         mit([](Einstellungen& e) { e.breite = 800, e.hoehe = 600; })},
        {"moved", {}, {false, -40, 30, 1100, 700}, {{false, 10, 20, 1100, 700}}, {},
         mit([](Einstellungen& e) { e.x = 10, e.y = 20; })},
        {"volume keys after --volume", {"--volume", "60"}, {false, -40, 30, 1100, 700}, {}, 70,
         mit([](Einstellungen& e) { e.lautstaerke = 70; })},
        // Quitting in fullscreen keeps the window's size, not the screen's.
        {"resized, then F11", {}, {false, -40, 30, 1100, 700},
         {{false, -40, 30, 900, 650}, {true, 0, 0, 1920, 1080}}, {},
         mit([](Einstellungen& e) { e.breite = 900, e.hoehe = 650, e.vollbild = true; })},
        {"F11 out of --fullscreen", {"--fullscreen"}, {true, -40, 30, 1100, 700}, {{false, -40, 30, 1100, 700}}, {},
         vorher},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        schreiben(datei_vorher);
        std::vector<const char*> argv = {"zelmor"};
        argv.insert(argv.end(), f.optionen.begin(), f.optionen.end());
        Optionen o;
        ASSERT_EQ(optionen_lesen(int(argv.size()), const_cast<char**>(argv.data()), o), -1);
        // As the window starts: the file, the volume, the window opened.
        einstellungen_laden(o);
        lautstaerke_setzen(o.volume.value_or(lautstaerke_vorgabe));
        einstellungen_anfang(f.anfang.voll, f.anfang.x, f.anfang.y, f.anfang.b, f.anfang.h);
        for (const Lage& l : f.danach) einstellungen_fenster(l.voll, l.x, l.y, l.b, l.h);
        if (f.lautstaerke) lautstaerke_setzen(*f.lautstaerke);
        einstellungen_sichern();

        Einstellungen e;
        EXPECT_EQ(einstellungen_lesen(datei, e), "");
        gleiche_werte(e, f.soll);
        if (&f.soll == &vorher) {
            EXPECT_EQ(lesen(datei), datei_vorher) << "written though nothing changed";
        }
        EXPECT_TRUE(lesen(datei).starts_with("; the player's own comment\n[window]\n")) << lesen(datei);
        EXPECT_NE(lesen(datei).find("\nrenderer = gpu\n"), std::string::npos) << lesen(datei);
    }
}

// A size larger than the display, remembered or asked for, opens at the
// display's size; one that fits stays as it is.
TEST(Fensterstart, HoechstensSoGrossWieDieAnzeige) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Rect r;
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &r), 0) << SDL_GetError();
    ASSERT_LT(r.w, 5120);
    ASSERT_GE(r.w, 640);
    Optionen riesig, skaliert, klein;
    riesig.fenster_breite = riesig.fenster_hoehe = 16384;
    skaliert.scale = 16;
    klein.scale = 2;
    const std::tuple<Optionen, int, int> faelle[] = {{riesig, r.w, r.h}, {skaliert, r.w, r.h}, {klein, 640, 480}};
    for (const auto& [o, b, h] : faelle) {
        FensterStart s = fenster_start(o);
        EXPECT_EQ(s.breite, b);
        EXPECT_EQ(s.hoehe, h);
    }
    SDL_Quit();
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
    EXPECT_NE(w.find("not written"), std::string::npos) << w;
    EXPECT_EQ(lesen(ordner + "/zelmor"), "a file where the folder should be");
}

// The player's file is theirs: written back, every line the program does
// not own stays where it stood (comments, sections and keys of their own,
// lines not understood, the language), and so do its mode and line ends.
TEST_F(Einstellung, BehaeltWasEsNichtBesitzt) {
    const std::string vorher =
        "# mine\n[window]\nwidth = 800 ; as I like it\nheight = 600\ncolour = blue\nfullscreen = perhaps\n\n"
        "[mine]\nkey = value\n[game]\nlanguage = en\n";
    schreiben(vorher);
    fs::permissions(datei, fs::perms(0640));
    Einstellungen e;
    e.breite = 1024, e.hoehe = 600, e.vollbild = true, e.x = 3, e.lautstaerke = 40;
    ASSERT_EQ(einstellungen_schreiben(datei, e), "");
    EXPECT_EQ(lesen(datei),
              "# mine\n[window]\nwidth = 1024\nheight = 600\ncolour = blue\nfullscreen = yes\nx = 3\n\n"
              "[mine]\nkey = value\n[game]\nlanguage = en\n[sound]\nvolume = 40\n");
    EXPECT_EQ(fs::status(datei).permissions(), fs::perms(0640));
    Einstellungen wieder;
    einstellungen_lesen(datei, wieder);
    EXPECT_EQ(wieder.sprache, Sprache::en);

    schreiben("[window]\r\nwidth = 800\r\n");
    ASSERT_EQ(einstellungen_schreiben(datei, {.breite = 900, .lautstaerke = 10}), "");
    EXPECT_EQ(lesen(datei), "[window]\r\nwidth = 900\r\n[sound]\r\nvolume = 10\r\n");
}

// A link is followed only where it and a regular file it leads to are the
// player's; else nothing is written and one line says why.
TEST_F(Einstellung, FremdeVerknuepfungUnberuehrt) {
    fs::create_directories(ordner + "/zelmor");
    const std::string fremd = ordner + "/fremd.ini", roehre = ordner + "/roehre";
    std::ofstream(fremd) << "root:x:0:0\n";
    ASSERT_EQ(mkfifo(roehre.c_str(), 0600), 0);
    const bool root = geteuid() == 0;
    if (root) {
        ASSERT_EQ(chown(fremd.c_str(), 65534, 65534), 0);
    }
    struct Fall {
        std::string ziel;
        bool link_fremd;
        const char* grund;
    };
    std::vector<Fall> faelle = {{ordner + "/fehlt.ini", false, "a link to nothing"},
                                {roehre, false, "not a regular file"},
                                {ordner, false, "not a regular file"}};
    if (root) {
        faelle.push_back({fremd, false, "not a regular file of yours"});
        faelle.push_back({ordner + "/meins.ini", true, "another user's link"});
        std::ofstream(ordner + "/meins.ini") << "[sound]\nvolume = 5\n";
    }
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.ziel);
        fs::remove(datei);
        fs::create_symlink(f.ziel, datei);
        if (f.link_fremd) {
            ASSERT_EQ(lchown(datei.c_str(), 65534, 65534), 0);
        }
        const std::string w = einstellungen_schreiben(datei, alle);
        EXPECT_NE(w.find(f.grund), std::string::npos) << w;
        EXPECT_NE(w.find("not written"), std::string::npos) << w;
        EXPECT_EQ(w.find('\n'), std::string::npos) << "one line";
        EXPECT_TRUE(fs::is_symlink(datei));
    }
    EXPECT_EQ(lesen(fremd), "root:x:0:0\n");
    EXPECT_TRUE(fs::is_fifo(roehre));
    EXPECT_FALSE(fs::exists(ordner + "/fehlt.ini"));
    if (root) {
        EXPECT_EQ(lesen(ordner + "/meins.ini"), "[sound]\nvolume = 5\n");
    } else {
        std::cout << "not root: links of another user not tried\n";
    }
}

// Only a regular file of sensible size is read: a named pipe nobody
// writes, an endless device, a huge file are one line and ignored, at once.
TEST_F(Einstellung, NurEineGewoehnlicheDatei) {
    fs::create_directories(ordner + "/zelmor");
    const std::string gross = ordner + "/gross.ini";
    std::ofstream(gross) << "[sound]\nvolume = 5\n" << std::string(2 << 20, ';');
    const std::pair<std::string, const char*> faelle[] = {
        {"", "not a regular file"},  // a named pipe in its place
        {"/dev/zero", "not a regular file"},
        {"/dev/urandom", "not a regular file"},
        {gross, "larger than 1 MiB"},
    };
    for (const auto& [ziel, grund] : faelle) {
        SCOPED_TRACE(ziel);
        fs::remove(datei);
        if (ziel.empty())
            ASSERT_EQ(mkfifo(datei.c_str(), 0600), 0);
        else
            fs::create_symlink(ziel, datei);
        Einstellungen e;
        const std::string w = einstellungen_lesen(datei, e);
        EXPECT_NE(w.find(std::string(grund) + "; ignored"), std::string::npos) << w;
        EXPECT_EQ(w.find('\n'), std::string::npos) << "one line";
        gleiche_werte(e, {});
        EXPECT_NE(einstellungen_schreiben(datei, alle).find("not written"), std::string::npos);
    }
    EXPECT_EQ(fs::file_size(gross), (2u << 20) + 19);
}

// Headless runs neither read the file nor write it.
TEST_F(Einstellung, OhneFensterUnberuehrt) {
    schreiben("[window]\nthis is no setting\n");
    Lauf l = programm("wait 100\nquit\n");
    EXPECT_EQ(l.code, 0);
    EXPECT_EQ(l.fehler, "");
    EXPECT_EQ(lesen(datei), "[window]\nthis is no setting\n");
}
