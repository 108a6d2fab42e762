// The port's own keys and the system pointer: what each key does on each
// screen, driven headless by the script command `key`, as the window's
// keys do it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "game/zustand.h"
#include "host/audio/lautstaerke.h"
#include "host/tasten.h"
#include "programm.h"
#include "testmaschine.h"
#include "wissen/kunde.h"

namespace {

const std::string im_spiel = std::string(ins_menu) + klick(zweiter) + klick(los) + "until game 5000\n";
const std::string am_ende =
    std::string(ins_menu) + klick(beenden) + "until dialog 2000\n" + klick(ja) + "until farewell 10000\n";

// A click on the first tile of the marker's line.
std::string stein_klick(const Zustand& z) {
    auto [c, r] = erster_stein(z);
    return klick({20 * c + 13, 16 * r + 12});
}

std::vector<int16_t> wav_proben(const std::string& pfad) {
    std::ifstream f(pfad, std::ios::binary);
    std::vector<char> b((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    std::vector<int16_t> p(b.size() > 44 ? (b.size() - 44) / 2 : 0);
    if (!p.empty()) std::memcpy(p.data(), b.data() + 44, p.size() * 2);
    return p;
}

}  // namespace

TEST(Systemzeiger, NurDaWoDasSpielKeinenZeigerMalt) {
    const std::pair<Schirm, bool> faelle[] = {
        {Schirm::text, true},    {Schirm::intro, true},     {Schirm::end, true},   {Schirm::farewell, true},
        {Schirm::menu, false},   {Schirm::dialog, false},   {Schirm::game, false}, {Schirm::computer, false},
        {Schirm::busy, false},
    };
    const Spielkunde kunde = spielkunde_des_spiels();
    for (auto [s, sichtbar] : faelle) {
        schirm(s);
        EXPECT_EQ(!kunde.eigener_zeiger(), sichtbar) << schirm_woerter[int(s)];
    }
    schirm(Schirm::text);
}

// Screen, key, and what follows; "" as the screen after: the program ended.
TEST(Tasten, WasJedeTasteAufJedemSchirmTut) {
    struct Fall {
        const char* wo;
        std::string hin;      // script lines that reach the screen
        const char* tasten;   // script lines with the keys
        const char* danach;   // what the script lets happen then
        const char* schirm;   // the screen after
    };
    const Fall faelle[] = {
        {"text", "", "key esc\nkey space\n", "wait 100\n", "text"},
        {"intro", "until intro 2000\n", "key esc\n", "until menu 30000\n", "menu"},
        {"intro", "until intro 2000\n", "key space\n", "wait 30000\n", "intro"},
        // Pressed before the title waits: no click kept for it, which
        // still takes its own, and the rules theirs.
        {"intro 1.5 s in", "until intro 2000\nwait 1500\n", "key space\n", "wait 30000\nclick 5 5\nwait 3000\n",
         "intro"},
        {"intro", "until intro 2000\n", "key space\nwait 30000\nkey space\nwait 4000\nkey space\n",
         "until menu 5000\n", "menu"},
        {"menu", ins_menu, "key esc\n", "until dialog 2000\n", "dialog"},
        {"menu", ins_menu, "key space\nkey m\nkey plus\nkey minus\nkey f11\n", "wait 1000\n", "menu"},
        {"quit dialog", ins_menu + klick(beenden) + "until dialog 2000\n", "key esc\n", "until menu 2000\n", "menu"},
        {"quit dialog", ins_menu + klick(beenden) + "until dialog 2000\n", "key space\n", "wait 1000\n", "dialog"},
        {"game", im_spiel, "key esc\n", "until dialog 2000\n", "dialog"},
        {"game", im_spiel, "key space\n", "wait 1000\n", "game"},
        {"abort dialog", im_spiel + klick(abbrechen) + "until dialog 2000\n", "key esc\n", "until game 2000\n", "game"},
        {"farewell", am_ende, "key esc\n", "wait 60000\n", ""},
        {"farewell", am_ende, "key space\n", "wait 60000\n", ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.wo << ": " << f.tasten);
        Lauf l = programm(f.hin + "state\n" + f.tasten + f.danach + "state\n");
        ASSERT_EQ(l.code, 0) << l.fehler;
        ASSERT_FALSE(l.zustaende.empty());
        if (f.schirm[0]) {
            ASSERT_EQ(l.zustaende.size(), 2u);
            EXPECT_EQ(l.zustaende[1].at("screen").text, f.schirm);
        } else {
            EXPECT_EQ(l.zustaende.size(), 1u) << "the program has ended";
        }
    }
}

// Skipping the intro leaves everything as clicking through it does: the
// random generator, the settings, the music.
TEST(Tasten, EscUeberspringtDenVorspannZumSelbenMenu) {
    Lauf geklickt = programm(std::string(ins_menu) + "state\n");
    Lauf gesprungen = programm("until intro 2000\nwait 3000\nkey esc\nuntil menu 30000\nstate\n");
    ASSERT_EQ(geklickt.zustaende.size(), 1u) << geklickt.fehler;
    ASSERT_EQ(gesprungen.zustaende.size(), 1u) << gesprungen.fehler;
    gleicher_zustand(geklickt.zustaende[0], gesprungen.zustaende[0], {"t", "mx", "my"});
    EXPECT_LT(gesprungen.zustaende[0].at("t"), 30000);
}

// "NEIN" lies over the board: the press that answers must not reach the
// turn loop as a pick. With this seed the tile under "NEIN" may be taken.
TEST(Tasten, EscSagtNeinZurAbbruchfrageUndDasBrettBleibt) {
    Sitzung s({{"--seed", "15"}, {}});
    auto vorher = s.frage(im_spiel);
    ASSERT_TRUE(vorher) << s.fehler();
    auto z = s.frage("key esc\nuntil dialog 2000\nkey esc\nuntil game 2000\nwait 2000\n");
    ASSERT_TRUE(z) << s.fehler();
    EXPECT_EQ(z->at("screen").text, "game");
    gleicher_zustand(*vorher, *z, {"t", "mx", "my"});
}

// Esc stands for a click somewhere else ("ENDE" in the menu, "ABBRUCH" in
// a game, "NEIN" in a question): after it the game's pointer is where the
// player's was.
TEST(Tasten, EscLaesstDenZeigerWoErWar) {
    const std::pair<std::string, const char*> faelle[] = {
        {ins_menu, "until dialog 2000\n"},
        {im_spiel, "until dialog 2000\n"},
        {ins_menu + klick(beenden) + "until dialog 2000\n", "until menu 2000\n"},
        {im_spiel + klick(abbrechen) + "until dialog 2000\n", "until game 2000\n"},
    };
    for (const auto& [hin, danach] : faelle) {
        SCOPED_TRACE(danach);
        Lauf l = programm(hin + "move 100 60\nwait 200\nkey esc\n" + danach + "wait 200\nstate\n");
        ASSERT_EQ(l.code, 0) << l.fehler;
        ASSERT_EQ(l.zustaende.size(), 1u);
        EXPECT_EQ(l.zustaende[0].at("mx"), 100);
        EXPECT_EQ(l.zustaende[0].at("my"), 60);
    }
}

// On the computer's move the game takes no click; the key waits until the
// human may act again.
TEST(Tasten, EscImComputerzugFragtNachDemZug) {
    Sitzung s;
    auto z = s.frage(std::string(ins_menu) + klick(los) + "until game 5000\n");
    ASSERT_TRUE(z) << s.fehler();
    ASSERT_EQ(z->at("atari"), 1);
    z = s.frage(stein_klick(*z) + "until computer 5000\nkey esc\nstate\nuntil dialog 60000\n");
    ASSERT_TRUE(z) << s.fehler();
    EXPECT_EQ(z->at("screen").text, "computer") << "the question does not come at once";
    z = s.frage();
    ASSERT_TRUE(z) << s.fehler();
    EXPECT_EQ(z->at("screen").text, "dialog");
    EXPECT_EQ(z->at("dran"), 0) << "the computer has moved";
}

// At the end of a game each key is one click where the game waits for
// one: the result picture, then the menu. A key while the result rolls in
// is no click, and the result picture still waits for its own.
TEST(Tasten, AmSpielendeIstJedeTasteEinKlick) {
    Sitzung s({{"--seed", "3"}, {}});
    auto z = s.frage(std::string(ins_menu) + klick(voll) + klick(los) + "until game 5000\n");
    for (int zug = 0; z && z->at("screen").text == "game" && zug < 80; ++zug)
        z = s.frage(stein_klick(*z) + "until computer|end 5000\nuntil game|end 60000\n");
    ASSERT_TRUE(z) << s.fehler();
    ASSERT_EQ(z->at("screen").text, "end");
    z = s.frage("key space\nwait 200\nkey space\nwait 10000\n");
    ASSERT_TRUE(z) << s.fehler();
    EXPECT_EQ(z->at("screen").text, "end") << "the result picture waits for its own click";
    z = s.frage("key esc\nuntil menu 10000\n");
    ASSERT_TRUE(z) << s.fehler();
    EXPECT_EQ(z->at("screen").text, "menu");
}

// M, + and - scale the music after the FM chip, in the samples written:
// the same run at full volume, times the square of the volume's fraction.
TEST(Tasten, LautstaerketastenSkalierenDieMusik) {
    auto aufnahme = [](const std::string& name, const std::vector<std::string>& optionen, const std::string& tasten) {
        std::string pfad = temp_datei(name, "");
        Start st;
        st.optionen = {"--seed", "1", "--wav", pfad};
        st.optionen.insert(st.optionen.end(), optionen.begin(), optionen.end());
        Lauf l = programm("wait 1000\n" + tasten + "wait 2000\nquit\n", st);
        EXPECT_EQ(l.code, 0) << l.fehler;
        return wav_proben(pfad);
    };
    const std::vector<int16_t> voll = aufnahme("voll.wav", {"--volume", "100"}, "");
    const size_t sekunde = voll.size() / 3;
    ASSERT_GT(sekunde, 40000u);
    double energie = 0;
    for (size_t i = sekunde; i < voll.size(); ++i) energie += std::abs(voll[i]);
    ASSERT_GT(energie / double(voll.size() - sekunde), 300) << "the music plays in the intro";

    struct Fall {
        std::vector<std::string> optionen;
        const char* tasten;
        double vorher, nachher;   // the gain before and after the keys
    };
    const Fall faelle[] = {
        {{}, "", 0.64, 0.64},                                // 80% unless told
        {{"--volume", "100"}, "key minus\n", 1, 0.81},
        {{"--volume", "100"}, "key plus\n", 1, 1},           // no louder than 100%
        {{"--volume", "100"}, "key m\n", 1, 0},
        {{"--volume", "100"}, "key m\nkey m\n", 1, 1},
        {{"--volume", "50"}, "key plus\nkey plus\n", 0.25, 0.49},
        {{"--volume", "10"}, "key m\nkey plus\n", 0.01, 0.04},  // + unmutes
        {{"--volume", "0"}, "key minus\n", 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.tasten);
        std::vector<int16_t> leiser = aufnahme("leiser.wav", f.optionen, f.tasten);
        ASSERT_EQ(leiser.size(), voll.size());
        size_t falsch = 0;
        for (size_t i = 0; i < voll.size(); ++i) {
            double soll = voll[i] * (i < sekunde ? f.vorher : f.nachher);
            if (std::abs(leiser[i] - soll) > 1.5) ++falsch;
        }
        EXPECT_EQ(falsch, 0u);
    }
}

// F12 and `shot` on the text screen write it as the window shows it; F12
// finds the next free name and says it on standard output.
TEST(Tasten, BilderDesTextschirmsUndDesSpiels) {
    std::string ordner = temp_datei("fotos", "");
    std::filesystem::remove_all(ordner);
    std::filesystem::create_directory(ordner);
    Start st;
    st.optionen = {"--seed", "1", "--shots", ordner};
    Lauf l = programm("shot text.png\nkey f12\nuntil intro 2000\nwait 500\nkey f12\nquit\n", st);
    ASSERT_EQ(l.code, 0) << l.fehler;
    EXPECT_NE(l.aus.find(ordner + "/zelmor-0001.png\n"), std::string::npos) << l.aus;
    EXPECT_NE(l.aus.find(ordner + "/zelmor-0002.png\n"), std::string::npos) << l.aus;

    const Png text = png_lesen(ordner + "/text.png");
    ASSERT_EQ(text.breite, 640u);
    ASSERT_EQ(text.hoehe, 200u);
    // "ZELMOR VERSION 1.0" in the first text row, and nothing below it.
    auto hell = [&](const Png& p, unsigned y0, unsigned y1) {
        size_t n = 0;
        for (size_t i = y0 * p.breite * 3; i < y1 * p.breite * 3; ++i) n += p.rgb[i] != 0;
        return n;
    };
    EXPECT_GT(hell(text, 0, 8), 100u);
    EXPECT_EQ(hell(text, 8, 200), 0u);
    const Png f12 = png_lesen(ordner + "/zelmor-0001.png");
    EXPECT_EQ(f12.rgb, text.rgb);

    const Png intro = png_lesen(ordner + "/zelmor-0002.png");
    EXPECT_EQ(intro.breite, 320u);
    EXPECT_EQ(intro.hoehe, 200u);
    EXPECT_GT(hell(intro, 0, 200), 1000u);
}

// Only the port's keys, one a line; anything else stops the script before
// the program starts.
TEST(Tasten, UnbekannteTastennamenSindSchlechteSkriptzeilen) {
    for (const char* skript : {"key\n", "key enter\n", "key esc space\n", "key ESC\n", "key f1\n"}) {
        SCOPED_TRACE(skript);
        Lauf l = programm(skript);
        EXPECT_EQ(l.code, 2);
        EXPECT_NE(l.fehler.find("line 1:"), std::string::npos) << l.fehler;
    }
}
