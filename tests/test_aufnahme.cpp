// Recordings, headless: a whole game recorded and replayed to the byte, a
// replay that diverges stopped where it does, a recording cut off, and
// recordings that are none.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <sstream>

#include "game/zustand.h"
#include "graphics/seiten.h"
#include "host/aufnahme.h"
#include "host/eingabe.h"
#include "media/maus.h"
#include "pc/uhr.h"
#include "programm.h"
#include "testmaschine.h"

namespace {

int zeilen_mit(const std::string& text, const std::string& anfang) {
    int n = 0;
    std::istringstream s(text);
    for (std::string z; std::getline(s, z);) n += z.rfind(anfang, 0) == 0;
    return n;
}

// The first line where two recordings differ, or "" when they are the same.
std::string erster_unterschied(const std::string& a, const std::string& b) {
    std::istringstream sa(a), sb(b);
    std::string za, zb;
    for (int nr = 1; bool(std::getline(sa, za)) | bool(std::getline(sb, zb)); ++nr, za.clear(), zb.clear())
        if (za != zb) return "line " + std::to_string(nr) + ": \"" + za.substr(0, 80) + "\" / \"" + zb.substr(0, 80) + '"';
    return "";
}

Lauf abspielen(const std::string& aufnahme, std::vector<std::string> optionen = {}) {
    Start st;
    st.mit_skript = false;
    st.optionen = {"--replay", aufnahme};
    st.optionen.insert(st.optionen.end(), optionen.begin(), optionen.end());
    return programm("", st);
}

// A whole game against the computer, in English, recorded: the intro
// skipped with Esc, a click while the game starts (the game reads no mouse
// then), Esc during the computer's move (the question comes after it) and
// Esc in the question, + and F12 in a game, Space at its end, then quit
// and the click on the starfield, after which the game ends by itself.
// Made once; the tests take copies.
const std::string& partie() {
    static std::string pfad;
    if (!pfad.empty()) return pfad;
    const std::string fotos = temp_ordner("aufnahme-fotos");
    pfad = fotos + "/../partie.rec";
    Sitzung s({{"--seed", "5", "--language", "en", "--record", pfad, "--shots", fotos}, {}});
    auto z = s.frage("wait 2000\nkey esc\nuntil menu\nwait 100\n" + klick(los) + "wait 300\nclick 5 5\n");
    for (int zug = 0; z && zug < 100; ++zug) {
        z = s.frage("until game|end\n");
        if (!z || z->at("screen").text == "end") break;
        auto [c, r] = erster_stein(*z);
        std::string zeilen = klick({20 * c + 13, 16 * r + 12});
        if (zug == 1) zeilen += "key plus\n";
        if (zug == 3) zeilen += "key f12\n";
        zeilen += zug == 2 ? "until computer\nkey esc\nuntil dialog\nkey esc\n" : "until computer|end\n";
        z = s.frage(zeilen);
    }
    EXPECT_TRUE(z && z->at("screen").text == "end") << s.fehler();
    s.frage("key space\nwait 3000\nclick 160 100\nuntil menu\nwait 100\n" + klick(beenden) + "until dialog\n" + klick(ja) +
            "until farewell\nwait 500\nclick 160 100\nwait 10000\n");
    EXPECT_EQ(s.ende(), 0) << s.fehler();
    return pfad;
}

}  // namespace

// The replay's game receives the same input at the same polls: recorded
// again it gives the same file, byte for byte, its checks hold, F12 saves
// the same picture (in English, as the header says), and its end is the
// game's own.
TEST(Aufnahme, GanzePartieWiederholtSichAufsByte) {
    const std::string original = datei_lesen(partie());
    EXPECT_GE(zeilen_mit(original, "check "), 15);
    EXPECT_EQ(zeilen_mit(original, "key "), 3) << "Esc for the intro, + and F12";
    EXPECT_EQ(zeilen_mit(original, "quit"), 0) << "the game ended by itself";

    const std::string fotos = temp_ordner("wiederholung-fotos"), neu = fotos + "/../wiederholung.rec";
    Lauf l = abspielen(partie(), {"--record", neu, "--shots", fotos});
    EXPECT_EQ(l.code, 0) << l.fehler;
    EXPECT_EQ(l.fehler, "");
    EXPECT_EQ(erster_unterschied(original, datei_lesen(neu)), "");
    const std::string bild = datei_lesen(fotos + "/zelmor-0001.png");
    EXPECT_FALSE(bild.empty());
    EXPECT_EQ(bild, datei_lesen(fotos + "/../aufnahme-fotos/zelmor-0001.png"));
}

// Input at random moments, down to the microsecond (presses and releases
// between two polls, during pauses and right after them, right after the
// game changed its screen, moves away and back, clicks and the keys), read
// by a game at random moments (often, after a pause, within a refresh):
// the recording, handed to the queue as a script, gives every poll the
// same answer at the same machine time.
TEST(Aufnahme, JedeAbfrageBekommtInDerWiedergabeDasselbe) {
    // What a game that reads the mouse as the seed says reads, and when.
    auto spielen = [](uint32_t saat) {
        std::mt19937 zufall(saat);
        std::vector<std::string> gelesen;
        auto merken = [&](const char* was, int a, int b) {
            gelesen.push_back(std::to_string(uhr_us()) + was + std::to_string(a) + " " + std::to_string(b));
        };
        for (int i = 0; i < 4000; ++i) {
            const uint32_t art = zufall() % 9;
            if (art < 3) {
                mausxy();
                merken(" xy ", mx, my);
            } else if (art < 5) {
                merken(" b ", mausb(), 0);
            } else if (art < 6) {
                vsync();
            } else if (art < 8) {
                delay(zufall() % 3 ? 1 + zufall() % 40 : 100 + zufall() % 2000);
            } else {
                schirm(Schirm(zufall() % std::size(schirm_woerter)));
            }
        }
        return gelesen;
    };
    for (uint32_t saat = 1; saat <= 50; ++saat) {
        SCOPED_TRACE(saat);
        std::mt19937 zufall(saat);
        auto bis = [&](uint32_t n) { return std::to_string(zufall() % n); };
        const char* const befehle[] = {"press left", "press left", "press right", "release", "release left",
                                       "key esc",    "key space",  "key plus"};
        std::string skript;
        for (int i = 0; i < 800; ++i) {
            const uint32_t art = zufall() % 12;
            if (art < 3) {
                skript += "move " + bis(320) + " " + bis(200) + "\n";
            } else if (art < 6) {
                skript += std::string(befehle[zufall() % std::size(befehle)]) + "\n";
            } else if (art < 7) {
                const std::string hier = bis(320) + " " + bis(200);
                skript += "move " + hier + "\nwait 30\nmove " + bis(320) + " " + bis(200) + "\nmove " + hier +
                          "\npress left\nwait 30\nrelease\n";
            } else if (art < 8) {
                // Not the end of a game: the game reports it only while it waits for a click.
                skript += "until " + std::string(schirm_woerter[zufall() % (std::size(schirm_woerter) - 2)]) + " 86400000\n";
            } else if (art < 9) {
                skript += "click " + bis(320) + " " + bis(200) + "\n";
            } else if (art < 10) {
                skript += "wait 0." + std::to_string(100 + zufall() % 900) + "\n";
            } else if (art < 11) {
                skript += "wait " + bis(60) + "." + std::to_string(100 + zufall() % 900) + "\n";
            } else {
                skript += "wait " + bis(3000) + "\n";
            }
        }
        Optionen o;
        o.headless = o.nosound = true;
        o.seed = saat;
        o.script = temp_datei("eingabe.txt", skript + "wait 86400000\n");
        o.record = temp_datei("eingabe.rec", "");
        testlauf_starten(o);
        aufnahme_starten(o);
        eingabe_beobachten(&aufnahme_beobachter);
        const auto original = spielen(saat);
        ASSERT_TRUE(aufnahme_beenden(true));
        testlauf_beenden();
        Optionen w;
        w.headless = w.nosound = true;
        w.script = o.record;
        testlauf_starten(w);
        const auto wiedergabe = spielen(saat);
        testlauf_beenden();
        ASSERT_EQ(original.size(), wiedergabe.size());
        for (size_t i = 0; i < original.size(); ++i) ASSERT_EQ(wiedergabe[i], original[i]) << "poll " << i;
    }
}

// A replay that does not find the game as recorded ends with exit code 5
// and one line naming the first difference; one from another version says
// so and goes on.
TEST(Aufnahme, AbweichungenBeendenDieWiedergabe) {
    const std::string original = datei_lesen(partie());
    const size_t letzte = original.rfind("check ");
    const size_t zelle = original.find("\"feld1\":[[") + 10;
    struct Fall {
        const char* was;
        std::string aufnahme;
        int code;
        std::string meldung;
    };
    // The original with n bytes at position p replaced by neu.
    auto anders = [&](size_t p, size_t n, const std::string& neu) {
        return original.substr(0, p) + neu + original.substr(p + n);
    };
    const Fall faelle[] = {
        {"another seed", anders(original.find("# seed 5"), 8, "# seed 6"), 5, "check: feld1["},
        {"a cell", anders(zelle, 1, original[zelle] == '9' ? "8" : "9"), 5, "check: feld1[0][0] is "},
        {"input after the game's end", anders(letzte, 0, "move 5 5\n"), 5, "the game ended at "},
        {"the last check's time", anders(letzte + 11, 0, "1"), 5, "check: t is "},
        {"another version", anders(0, 14, "# zelmor 0.9 r"), 0, "recorded by zelmor 0.9, this is "},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        ASSERT_NE(f.aufnahme, original);
        Lauf l = abspielen(temp_datei("abweichung.rec", f.aufnahme));
        EXPECT_EQ(l.code, f.code);
        EXPECT_NE(l.fehler.find(f.meldung), std::string::npos) << l.fehler;
        EXPECT_EQ(std::count(l.fehler.begin(), l.fehler.end(), '\n'), 1) << l.fehler;
    }
}

// A recording whose run was killed replays up to its last complete line;
// a line cut in the middle is said once and left out.
TEST(Aufnahme, AbgeschnittenBisZurLetztenGanzenZeile) {
    const std::string original = datei_lesen(partie());
    const size_t mitte = original.size() / 2, zeilenende = original.find('\n', mitte) + 1;
    for (size_t ende : {mitte, zeilenende}) {
        SCOPED_TRACE(ende);
        Lauf l = abspielen(temp_datei("abgeschnitten.rec", original.substr(0, ende)));
        EXPECT_EQ(l.code, 0) << l.fehler;
        EXPECT_EQ(l.fehler.find("is cut off") != std::string::npos, ende != zeilenende) << l.fehler;
    }
}

// The header counts: without its sound the driver is absent, with it
// present; a file that is no recording, or has a bad header, is a bad
// script; the seed, the language and the sound are the recording's alone.
TEST(Aufnahme, KopfUndSchlechteAufnahmen) {
    const std::string kopf = "# zelmor 1.0 recording\n# seed 1\n";
    const std::string treiber = "wait 1000\ncheck {\"soundon\":0,\"cmfdriver_ok\":0}\n";
    const std::string ordner_pfad = temp_ordner("aufnahme-ordner");
    struct Fall {
        std::string aufnahme;
        std::vector<std::string> optionen;
        int code;
        std::string meldung;
    };
    const Fall faelle[] = {
        {kopf + "# nosound\n" + treiber, {}, 0, ""},
        {kopf + treiber, {}, 5, "check: soundon is 1, expected 0"},
        {"wait 10\n", {}, 2, "not a recording"},
        {"# zelmor 1.0 recording\nwait 10\n", {}, 2, "names no seed"},
        {"# zelmor 1.0 recording\n# seed -1\n", {}, 2, "line 2: the seed is not"},
        {kopf + "# language fr\n", {}, 2, "line 3: the language"},
        {kopf + "wait 10\njump\n", {}, 2, "script line 4: cannot do \"jump\""},
        {kopf, {"--seed", "1"}, 2, "from the recording"},
        {kopf, {"--nosound"}, 2, "from the recording"},
        {kopf, {"--script", "-"}, 2, "--replay and --script"},
        {"", {"--replay", ordner_pfad}, 2, "Is a directory"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.aufnahme + (f.optionen.empty() ? "" : f.optionen[0]));
        Lauf l = abspielen(temp_datei("kopf.rec", f.aufnahme), f.optionen);
        EXPECT_EQ(l.code, f.code) << l.fehler;
        EXPECT_NE(l.fehler.find(f.meldung), std::string::npos) << l.fehler;
    }
}

// A recording that cannot be written, from the start or on the way, is the
// run's failure: exit code 4, said once.
TEST(Aufnahme, NichtGeschrieben) {
    const std::string ordner = temp_ordner("aufnahme-nicht"), voll = ordner + "/voll.rec";
    Start st{{"--seed", "1", "--record", ordner}};
    Lauf l = programm("wait 100\nquit\n", st);
    EXPECT_EQ(l.code, 4);
    EXPECT_NE(l.fehler.find("cannot write the recording " + ordner + ": Is a directory"), std::string::npos)
        << l.fehler;
    st = {{"--seed", "1", "--record", voll}};
    st.dateigrenze = 200;  // the header, not the last check; the message too
    l = programm("wait 1000\nquit\n", st);
    EXPECT_EQ(l.code, 4);
    EXPECT_EQ(l.fehler, "zelmor: cannot write the recording " + voll + ": File too large\n");
}

// `check` compares the fields it names, in its order, down to the element
// of a list, and ends the run with exit code 5 at the first difference.
TEST(Aufnahme, PruefungNenntDenErstenUnterschied) {
    struct Fall {
        const char* skript;
        int code;
        const char* meldung;
    };
    const Fall faelle[] = {
        {"check {\"t\":0,\"screen\":\"text\",\"punkte\":[0,0,0]}\nquit\n", 0, ""},
        {"check {\"screen\":\"intro\"}\n", 5, "line 1: check: screen is \"text\", expected \"intro\""},
        {"wait 10\ncheck {\"t\":10, \"zufall\":1, \"screen\":\"x\"}\n", 5, "line 2: check: zufall is 0, expected 1"},
        {"check {\"punkte\":[0,0,1]}\n", 5, "check: punkte[2] is 0, expected 1"},
        {"check {\"punkte\":[0,0]}\n", 5, "check: punkte is [0,0,0], expected [0,0]"},
        {"check {\"feld1\":[[1]]}\n", 5, "check: feld1 is [[0,0,0,0,0,0,0,0,0,0,0,0],[0,0,0,"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.skript);
        Lauf l = programm(f.skript);
        EXPECT_EQ(l.code, f.code) << l.fehler;
        EXPECT_NE(l.fehler.find(f.meldung), std::string::npos) << l.fehler;
    }
}

// Recording over a recording: the new one is written beside it and takes
// its place only when its run ends, however it ends. Ended by a signal at
// once, the file is a whole new recording (with the mode a new file gets);
// killed, the old one is as it was and the new one lies beside it under a
// temporary name. A replay may record into the file it plays.
TEST(Aufnahme, UeberEineAufnahmeHinweg) {
    const std::string original = datei_lesen(partie());
    const std::string ordner = temp_ordner("ueber-aufnahme"), pfad = ordner + "/alt.rec";
    auto temporaere = [&] {
        std::vector<std::string> namen;
        for (const auto& d : std::filesystem::directory_iterator(ordner))
            if (d.path().filename() != "alt.rec") namen.push_back(d.path().filename().string());
        return namen;
    };
    const mode_t maske = umask(022);
    {
        temp_datei("ueber-aufnahme/alt.rec", original);
        Sitzung s({{"--seed", "3", "--record", pfad}, {}});
        ASSERT_TRUE(s.frage()) << s.fehler();
        EXPECT_EQ(s.signal(SIGTERM), 0) << s.fehler();
        const std::string neu = datei_lesen(pfad);
        EXPECT_EQ(neu.substr(0, neu.find('\n')), "# zelmor 1.0 recording");
        EXPECT_TRUE(neu.ends_with("\nquit\n")) << neu;
        EXPECT_EQ(abspielen(pfad).code, 0);
        struct stat st;
        ASSERT_EQ(stat(pfad.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0644u);
        EXPECT_TRUE(temporaere().empty());
    }
    {
        temp_datei("ueber-aufnahme/alt.rec", original);
        Sitzung s({{"--seed", "3", "--record", pfad}, {}});
        ASSERT_TRUE(s.frage()) << s.fehler();
        EXPECT_EQ(s.signal(SIGKILL), 128 + SIGKILL);
        EXPECT_EQ(datei_lesen(pfad), original);
        const auto namen = temporaere();
        ASSERT_EQ(namen.size(), 1u);
        EXPECT_TRUE(namen[0].starts_with(".alt.rec.")) << namen[0];
        EXPECT_TRUE(datei_lesen(ordner + "/" + namen[0]).starts_with("# zelmor 1.0 recording\n# seed 3\n"));
        std::filesystem::remove(ordner + "/" + namen[0]);
    }
    umask(maske);
    Lauf l = abspielen(temp_datei("ueber-aufnahme/alt.rec", original), {"--record", pfad});
    EXPECT_EQ(l.code, 0) << l.fehler;
    EXPECT_EQ(erster_unterschied(original, datei_lesen(pfad)), "");
}

// Recordings as editors leave them replay: with CRLF line ends, after a
// mark of UTF-8, with a long comment in the header. A version of another
// program is shown with its control bytes escaped.
TEST(Aufnahme, AufnahmenAusEditorenUndFremdeVersionen) {
    const std::string original = datei_lesen(partie());
    std::string crlf;
    for (char c : original) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const size_t zweite = original.find('\n') + 1;
    const std::pair<const char*, std::string> faelle[] = {
        {"CRLF", crlf},
        {"UTF-8 mark", "\xEF\xBB\xBF" + original},
        {"long comment", original.substr(0, zweite) + "# " + std::string(300, 'x') + "\n" + original.substr(zweite)},
    };
    for (const auto& [was, aufnahme] : faelle) {
        SCOPED_TRACE(was);
        Lauf l = abspielen(temp_datei("editor.rec", aufnahme));
        EXPECT_EQ(l.code, 0) << l.fehler;
        EXPECT_EQ(l.fehler, "");
    }
    Lauf l = abspielen(temp_datei("fremd.rec", "# zelmor \x1b]0;x\x07 recording\n" + original.substr(zweite)));
    EXPECT_EQ(l.code, 0) << l.fehler;
    EXPECT_NE(l.fehler.find("recorded by zelmor \\x1B]0;x\\x07, this is "), std::string::npos) << l.fehler;
}

// A machine without the card says so in its recording's header, and its
// replay runs without it.
TEST(Aufnahme, OhneKarteImKopf) {
    const std::string pfad = temp_datei("ohne-karte.rec", "");
    Lauf l = programm(std::string(ins_menu) + "wait 500\nquit\n", {{"--seed", "4", "--nosound", "--record", pfad}, {}});
    ASSERT_EQ(l.code, 0) << l.fehler;
    std::string aufnahme = datei_lesen(pfad);
    EXPECT_EQ(zeilen_mit(aufnahme, "# nosound"), 1);
    aufnahme.insert(aufnahme.rfind("quit\n"), "check {\"cmfdriver_ok\":0}\n");
    l = abspielen(temp_datei("ohne-karte-mit-pruefung.rec", aufnahme));
    EXPECT_EQ(l.code, 0) << l.fehler;
}

// A replay saves the recording's F12 pictures again only where --shots says.
TEST(Aufnahme, WiedergabeSchreibtBilderNurMitShots) {
    const std::string hier = temp_ordner("wiedergabe-hier"), dort = temp_ordner("wiedergabe-dort");
    Start st;
    st.mit_skript = false;
    st.ordner = hier;
    st.optionen = {"--replay", partie()};
    Lauf l = programm("", st);
    EXPECT_EQ(l.code, 0) << l.fehler;
    EXPECT_TRUE(std::filesystem::is_empty(hier));
    st.optionen.insert(st.optionen.end(), {"--shots", dort});
    l = programm("", st);
    EXPECT_EQ(l.code, 0) << l.fehler;
    EXPECT_TRUE(std::filesystem::exists(dort + "/zelmor-0001.png"));
    EXPECT_TRUE(std::filesystem::is_empty(hier));
}
