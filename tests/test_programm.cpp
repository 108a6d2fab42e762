// The whole program headless: start-up, intro, the script's exit codes.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <tuple>

#include "game/hauptmenu.h"
#include "game/zustand.h"
#include "host/maschine.h"
#include "pc/ende.h"
#include "programm.h"
#include "testmaschine.h"

namespace {

std::string erste_zeile(const std::string& s) { return s.substr(0, s.find('\n')); }

// 200,000 lines, the last of them bad.
std::string langes_skript() {
    std::string s;
    for (int i = 0; i < 200000; ++i) s += "wait 1\n";
    return s + "jump\n";
}

// A named pipe that no one ever writes to.
std::string stumme_roehre() {
    std::string pfad = temp_datei("stumm", "");
    unlink(pfad.c_str());
    mkfifo(pfad.c_str(), 0600);
    return pfad;
}

}  // namespace

TEST(Programm, StartetAufDemTextschirmUndErreichtDasMenu) {
    Lauf l = programm(std::string("state\nuntil intro 2000\nstate\n") + ins_menu + "state\nquit\n");
    ASSERT_EQ(l.code, 0) << l.fehler;
    EXPECT_EQ(erste_zeile(l.aus), "ZELMOR VERSION 1.0");
    ASSERT_EQ(l.zustaende.size(), 3u);
    EXPECT_EQ(l.zustaende[0].at("screen").text, "text");
    EXPECT_EQ(l.zustaende[1].at("screen").text, "intro");
    EXPECT_GE(l.zustaende[1].at("t"), 500) << "the banner stands for 500 ms";
    EXPECT_NE(l.zustaende[1].at("cmf_status"), 0) << "music 0 plays during the intro";

    const Zustand& m = l.zustaende[2];
    EXPECT_EQ(m.at("screen").text, "menu");
    EXPECT_EQ(m.at("menu").zahlen(), (std::vector<long>{2, 0, 0, 0, 0, 0}));
    EXPECT_EQ(m.at("ri"), 0);
    EXPECT_EQ(m.at("schwach"), 1);
    EXPECT_EQ(m.at("atari"), 0);
    EXPECT_EQ(m.at("gespielt"), 0);
    EXPECT_EQ(m.at("soundon"), 1);
    EXPECT_EQ(m.at("cmfdriver_ok"), 1);
}

// "KLICK" waits for a fresh press: a button held since long before does not
// count, and only the second click after it leaves the intro.
TEST(Programm, VorspannBrauchtZweiNeueKlicks) {
    Lauf l = programm(
        "press\n"
        "wait 40000\n"
        "release\n"
        "state\n"
        "click 5 5\n"
        "wait 5000\n"
        "state\n"
        "click 5 5\n"
        "until menu 3000\n"
        "state\n");
    ASSERT_EQ(l.code, 0) << l.fehler;
    ASSERT_EQ(l.zustaende.size(), 3u);
    EXPECT_EQ(l.zustaende[0].at("screen").text, "intro");
    EXPECT_EQ(l.zustaende[1].at("screen").text, "intro");
    EXPECT_EQ(l.zustaende[2].at("screen").text, "menu");
}

// `until` without a limit waits 60000 ms.
TEST(Programm, VorspannOhneKlickDauertLaengerAlsUntil) {
    for (const char* bis : {"until menu 120000", "until menu"}) {
        SCOPED_TRACE(bis);
        Lauf l = programm(std::string("until intro\nstate\n") + bis + "\nstate\n");
        EXPECT_EQ(l.code, 3);
        EXPECT_NE(l.fehler.find("line 3"), std::string::npos) << l.fehler;
        EXPECT_NE(l.fehler.find(bis[10] ? "within 120000 ms" : "within 60000 ms"), std::string::npos) << l.fehler;
        EXPECT_NE(l.fehler.find("intro"), std::string::npos) << l.fehler;
        EXPECT_EQ(l.zustaende.size(), 1u) << "the script stops at the failed wait";
    }
}

TEST(Programm, Endcodes) {
    struct Fall {
        std::string skript;
        std::vector<std::string> optionen;
        int code;
        long letzte_zeit;   // machine ms of the last state line, -1 for none
    };
    const Fall faelle[] = {
        {"until intro\nquit\nstate\n", {"--seed", "1"}, 0, -1},
        {"wait 800\nstate\n", {"--seed", "1"}, 0, 800},     // the script's end
        {"wait 800\nstate", {"--seed", "1"}, 0, 800},       // a last line without its newline
        {"wait 0.999\npress right\nwait 799.001\nrelease left\nrelease\nstate\n", {}, 0, 800},
        {"state\nwait 60000\nstate\n", {"--max-time", "5000"}, 3, 0},
        // Machine time stands still while the script's writer stalls.
        {"", {"--script", stumme_roehre(), "--max-wall", "300"}, 3, -1},
        {"state\n", {"--seed", "x"}, 2, -1},
        {"state\n", {"--bogus"}, 2, -1},
        {"state\n", {"--max-wall", "1s"}, 2, -1},
        {"state\n", {"--renderer", "opengl"}, 2, -1},
        // The watchdog holds while a long script is checked, before its bad last line.
        {langes_skript(), {"--max-wall", "1"}, 3, -1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.skript.substr(0, 40));
        Lauf l = programm(f.skript, {f.optionen, {}});
        EXPECT_EQ(l.code, f.code) << l.fehler;
        if (f.letzte_zeit < 0)
            EXPECT_TRUE(l.zustaende.empty());
        else if (!l.zustaende.empty())
            EXPECT_EQ(l.zustaende.back().at("t"), f.letzte_zeit);
        else
            ADD_FAILURE() << "no state line";
    }
}

// Any of the ending signals ends the program at once, also while it waits
// for the driving program's next line, from standard input or from a named
// pipe whose writer is slow, and ends it cleanly: the WAV file is finished.
// An alarm sent from outside is no --max-wall and ends it like the others.
TEST(Programm, SignaleBeendenEinenLaufDerAufSeinSkriptWartet) {
    for (bool roehre : {false, true}) {
        for (int nr : {SIGINT, SIGTERM, SIGHUP, SIGPIPE, SIGALRM}) {
            SCOPED_TRACE(testing::Message() << (roehre ? "named pipe, " : "standard input, ") << strsignal(nr));
            std::string wav = temp_datei("signal.wav", "");
            Sitzung s({{"--seed", "1", "--wav", wav}, {}}, roehre);
            ASSERT_TRUE(s.frage("wait 2500\n")) << s.fehler();
            EXPECT_EQ(s.signal(nr), 0) << s.fehler();
            EXPECT_EQ(s.fehler(), "");
            std::ifstream f(wav, std::ios::binary);
            std::vector<unsigned char> d((std::istreambuf_iterator<char>(f)), {});
            ASSERT_GE(d.size(), 44u);
            uint32_t daten = d[40] | d[41] << 8 | d[42] << 16 | uint32_t(d[43]) << 24;
            EXPECT_EQ(daten, d.size() - 44) << "the header holds the final size";
            EXPECT_GE(daten, 2500u * 44100 / 1000 * 4);
        }
    }
}

// Commands that take no machine time do not hold up the end: a script of
// a million of them ends at once on a signal, and on --max-wall with the
// watchdog's exit code, not the script's.
TEST(Programm, BefehleOhneZeitHaltenDasEndeNichtAuf) {
    std::string zustaende, pruefungen;
    for (int i = 0; i < 1000000; ++i) {
        zustaende += "state\n";
        pruefungen += "check {\"t\":0}\n";
    }
    Start st;
    st.signal = SIGTERM;
    st.nach_ausgabe = true;
    Lauf l = programm(zustaende, st);
    EXPECT_EQ(l.code, 0) << l.fehler;
    EXPECT_LT(l.zustaende.size(), 1000000u);
    l = programm("state\n" + pruefungen + "state\n", {{"--seed", "1", "--max-wall", "1000"}, {}});
    EXPECT_EQ(l.code, 3) << l.fehler;
    // The watchdog may come while the script is still being checked (a
    // slow machine, a build with sanitizers), before the first line ran.
    EXPECT_LE(l.zustaende.size(), 1u);
    EXPECT_EQ(l.fehler, "zelmor: 1000 ms of wall time have passed (--max-wall)\n");
}

// An output that is a named pipe nobody reads (--record, --wav) holds the
// program as a wait does: a signal or --max-wall ends it, with its exit code.
TEST(Programm, AusgabeInEineRoehreOhneLeser) {
    const std::string roehre = temp_ordner("ohne-leser") + "/roehre";
    ASSERT_EQ(mkfifo(roehre.c_str(), 0600), 0);
    for (const char* option : {"--record", "--wav"}) {
        SCOPED_TRACE(option);
        Start st{{"--seed", "1", option, roehre}};
        st.signal = SIGTERM;
        Lauf l = programm("wait 100\n", st);
        EXPECT_EQ(l.code, 0) << l.fehler;
        EXPECT_EQ(l.fehler, "");
        l = programm("wait 100\n", {{"--seed", "1", option, roehre, "--max-wall", "300"}, {}});
        EXPECT_EQ(l.code, 3) << l.fehler;
        EXPECT_EQ(l.fehler, "zelmor: 300 ms of wall time have passed (--max-wall)\n");
    }
}

// Paths on the command line are meant from where the program was started,
// not from the data folder it changes to.
TEST(Programm, RelativePfadeVomStartordner) {
    std::string ordner = temp_datei("s.txt", "");
    ordner.erase(ordner.rfind('/'));
    std::ofstream(ordner + "/s.txt") << "wait 50\nshot bild.png\nquit\n";
    Start st;
    st.ordner = ordner;
    st.optionen = {"--script", "s.txt", "--wav", "ton.wav", "--shots", "."};
    Lauf l = programm("wait 10\n", st);  // overridden by the later --script
    EXPECT_EQ(l.code, 0) << l.fehler;
    EXPECT_TRUE(std::ifstream(ordner + "/bild.png").good());
    EXPECT_TRUE(std::ifstream(ordner + "/ton.wav").good());
}

// A bad line is reported with its number, at most 80 characters of it,
// control bytes escaped. A script file is checked before anything runs (no
// banner, no state); a stream only as far as it has been read.
TEST(Programm, SchlechteSkripte) {
    struct Fall {
        std::string skript;
        std::vector<std::string> optionen;
        int code;
        std::string meldung;
    };
    const std::string ordner = temp_ordner("skriptordner");
    const Fall faelle[] = {
        {"state\njump 1 2\n", {}, 2, "line 2: cannot do \"jump 1 2\""},
        {"move 320 0\n", {}, 2, "line 1:"},
        {"state\n# a comment\nmove 0 200\n", {}, 2, "line 3:"},
        {"click 5\n", {}, 2, "line 1:"},
        {"press left right\n", {}, 2, "line 1:"},
        {"press up\n", {}, 2, "line 1:"},
        {"wait -1\n", {}, 2, "line 1:"},
        {"wait\n", {}, 2, "line 1:"},
        {"wait 1.2345\n", {}, 2, "line 1: wait takes milliseconds 0..86400000, with at most three decimals, not \"1.2345\""},
        {"wait 1.\n", {}, 2, "line 1:"},
        {"wait .5\n", {}, 2, "line 1:"},
        {"wait 86400000.001\n", {}, 2, "line 1:"},
        {"release up\n", {}, 2, "line 1:"},
        {"release left right\n", {}, 2, "line 1:"},
        {"check\n", {}, 2, "line 1: check takes a JSON object of a state line's fields"},
        {"check {}\n", {}, 2, "line 1: check takes a JSON object of a state line's fields, not {}"},
        {"check [1]\n", {}, 2, "line 1: check takes a JSON object of a state line's fields, not [1]"},
        {"check {\"bogus\":1}\n", {}, 2, "line 1: check: a state line has no field \"bogus\""},
        {"check {\"t\":1.5}\n", {}, 2, "line 1: check: t cannot be 1.5: a state line holds whole numbers, texts and lists"},
        {"check {\"t\":true}\n", {}, 2, "line 1: check: t cannot be true:"},
        {"check {\"menu\":[1,{}]}\n", {}, 2, "line 1: check: menu cannot be [1,{}]:"},
        {"check {\"t\":1} {\"t\":1}\n", {}, 2, "line 1: check: not JSON at column 15: unexpected '{'; expected end of input"},
        {"check {\"t\":\n", {}, 2, "line 1: check: not JSON at column 12: unexpected end of input"},
        {"check {\"t\":128229,\"screen\":\"computer\",\"feld1\":[[0,12,0,0,0,0,0,0,0,0,0,0],[0,0,0,0,0,0,0,0,0,0,0,0],]}\n", {}, 2,
         "line 1: check: not JSON at column 101: unexpected ']'; expected '[', '{', or a literal"},
        {"check {\"\\u001b[2J\":1}\n", {}, 2, "line 1: check: a state line has no field \"\\x1B[2J\""},
        {"until nowhere\n", {}, 2, "line 1: until takes text, intro, menu, dialog, game, busy, computer, end, farewell (several joined by |), not \"nowhere\""},
        {"until Menu\n", {}, 2, "not \"Menu\""},
        {"until menu|bogus 100\n", {}, 2, "line 1:"},
        {"until menu|\n", {}, 2, "line 1:"},
        {"until |menu\n", {}, 2, "line 1:"},
        {"until menu 5s\n", {}, 2, "line 1: until's time is milliseconds 0..86400000, not \"5s\""},
        {"state now\n", {}, 2, "line 1:"},
        {"shot\n", {}, 2, "line 1:"},
        {"state\nshot ../bild.png\n", {}, 2, "line 2:"},
        {"shot a/b.png\n", {}, 2, "line 1:"},
        {"shot ..\n", {}, 2, "line 1:"},
        {"state\x1b[2J\n", {}, 2, "line 1: cannot do \"state\\x1B[2J\""},
        {std::string("sta\0te\n", 7), {}, 2, "line 1: cannot do \"sta\\x00te\""},
        {"state " + std::string(3000, 'x') + "\n", {}, 2, "\"state " + std::string(74, 'x') + "...\""},
        {"state\n" + std::string(4097, '#') + "\nstate\n", {}, 2, "line 2: longer than 4096 bytes"},
        {std::string(4096, '#') + "\nquit\n", {}, 0, ""},
        {"", {"--script", ordner}, 2, "cannot read script " + ordner + ": Is a directory"},
        {"", {"--script", ordner + "/fehlt"}, 2, "cannot read script " + ordner + "/fehlt: No such file"},
        {"", {"--script", "/dev/zero"}, 2, "line 1: longer than 4096 bytes"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.skript.substr(0, 40));
        Lauf l = programm(f.skript, {f.optionen, {}});
        EXPECT_EQ(l.code, f.code) << l.fehler;
        EXPECT_TRUE(l.zustaende.empty());
        if (f.optionen.empty() && f.code == 2) {
            EXPECT_EQ(l.aus, "") << "a script file is checked first";
        }
        EXPECT_NE(l.fehler.find(f.meldung), std::string::npos) << l.fehler;
        EXPECT_LE(l.fehler.size(), 160u) << "one short line";
        for (char c : l.fehler) EXPECT_TRUE(c == '\n' || (c >= 32 && c < 127)) << int(c);
    }
}

// Where the data folder is wrong the user is told why.
TEST(Programm, DatenordnerUndWasErDazuSagt) {
    const std::string leer = temp_ordner("leere-daten"), datei = temp_datei("keinordner", "");
    const std::tuple<std::string, int, std::string> faelle[] = {
        {leer + "/fehlt", 2, "cannot change to data directory " + leer + "/fehlt: No such file or directory"},
        {datei, 2, "cannot change to data directory " + datei + ": Not a directory"},
        {leer, 0, leer + " holds none of the game's files"},
    };
    for (auto& [ordner, code, meldung] : faelle) {
        SCOPED_TRACE(ordner);
        Lauf l = programm("wait 1000\nstate\n", {{"--data", ordner}, {}});
        EXPECT_EQ(l.code, code);
        EXPECT_NE(l.fehler.find(meldung), std::string::npos) << l.fehler;
        EXPECT_EQ(std::count(l.fehler.begin(), l.fehler.end(), '\n'), 1) << l.fehler;
        EXPECT_EQ(l.zustaende.size(), code == 0 ? 1u : 0u) << "without its files the game still runs";
    }
}

// A named pipe in place of a data file (the font, an archive, a picture, a
// song) is a missing file, said in one line: nothing waits for a writer,
// so the run goes on, and a watchdog or a signal ends it as always.
TEST(Programm, RoehreStattDatendateiIstEineFehlendeDatei) {
    for (const char* name : {"C_Z88.FNT", "ZEL.000", "WEX0.MCP", "ZEL000.CMF"}) {
        SCOPED_TRACE(name);
        const std::string ordner = temp_ordner(std::string("roehre-") + name);
        for (const auto& d : std::filesystem::directory_iterator(ZELMOR_DATEN_DIR))
            if (d.path().filename() != name)
                std::filesystem::create_symlink(d.path(), ordner + "/" + d.path().filename().string());
        ASSERT_EQ(mkfifo((ordner + "/" + name).c_str(), 0600), 0);
        const std::string meldung = std::string("zelmor: ") + name + " is not a regular file; the game takes it as missing\n";

        Lauf l = programm(std::string(ins_menu) + "state\nquit\n", {{"--data", ordner, "--max-wall", "2000"}, {}});
        EXPECT_EQ(l.code, 0) << l.fehler;
        ASSERT_EQ(l.zustaende.size(), 1u);
        EXPECT_EQ(l.zustaende[0].at("screen").text, "menu");
        EXPECT_EQ(l.fehler, meldung);

        Sitzung s({{"--data", ordner}, {}});
        auto z = s.frage(ins_menu);
        ASSERT_TRUE(z) << s.fehler();
        EXPECT_EQ(s.signal(SIGTERM), 0);
        EXPECT_EQ(s.fehler(), meldung);
    }
}

// Without the card nothing is said; BLASTER alone does not make a card.
TEST(Programm, OhneTonNurDasBanner) {
    for (std::optional<std::string> blaster : {std::optional<std::string>{}, std::optional<std::string>{"A220 I5 D1 T4"}}) {
        Lauf l = programm(std::string(ins_menu) + "state\nquit\n", {{"--seed", "1", "--nosound"}, blaster});
        ASSERT_EQ(l.code, 0) << l.fehler;
        EXPECT_EQ(l.aus.substr(0, l.aus.find('{')), "ZELMOR VERSION 1.0\n");
        ASSERT_EQ(l.zustaende.size(), 1u);
        EXPECT_EQ(l.zustaende[0].at("soundon"), 0);
        EXPECT_EQ(l.zustaende[0].at("cmfdriver_ok"), 0);
    }
}

// Headless the card is there unless --nosound, which takes BLASTER away
// too; a machine with BLASTER but no driver is put together here, in a
// child process of its own, as main would start the program.
TEST(Programm, BlasterOhneTreiberSagtEsUndMachtWeiter) {
    std::string aus = temp_datei("blaster-aus.txt", "");
    std::string skript = temp_datei("blaster.txt", std::string(ins_menu) + "state\nquit\n");
    std::fflush(stdout);
    pid_t pid = fork();
    if (pid == 0) {
        if (!std::freopen(aus.c_str(), "w", stdout)) _exit(99);
        Optionen o;
        o.headless = true;
        o.nosound = true;
        o.seed = 1;
        o.data = ZELMOR_DATEN_DIR;
        o.script = skript;
        int code = 0;
        try {
            testlauf_starten(o);
            setenv("BLASTER", "A220 I5 D1 T4", 1);
            zelmor();
        } catch (const ProgrammEnde& e) {
            code = e.code;
        }
        testlauf_beenden();
        std::fflush(stdout);
        _exit(code);
    }
    ASSERT_GT(pid, 0);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);

    std::ifstream f(aus);
    std::vector<std::string> zeilen;
    for (std::string z; std::getline(f, z);) zeilen.push_back(z);
    ASSERT_EQ(zeilen.size(), 5u);
    EXPECT_EQ(zeilen[0], "ZELMOR VERSION 1.0");
    EXPECT_EQ(zeilen[1], "Sie scheinen einen SOUNDBLASTER zu besitzen !");
    EXPECT_EQ(zeilen[2], "Um in den vollen Soundgenuss zu kommen starten SIE");
    EXPECT_EQ(zeilen[3], "zuerst den CMF-TREIBER  > SBFMDRV.COM < und dann unser Programm !");
    Zustand z = zustand_lesen(zeilen[4]);
    EXPECT_EQ(z.at("screen").text, "menu") << "the program goes on without music";
    EXPECT_EQ(z.at("soundon"), 0);
    EXPECT_EQ(z.at("cmfdriver_ok"), 0);
}
