// The two songs of the data set and the writer that makes them: they load
// and play their length under AdPlug's CMF player, keep the rules the
// players rely on, sound equally loud and without clicks as the game
// renders them, and come out the same at every run.
#include <gtest/gtest.h>

#include <adplug/cmf.h>
#include <adplug/emuopl.h>
#include <adplug/nemuopl.h>
#include <binstr.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include "tools/lieder.h"

namespace {

std::vector<uint8_t> lesen(const std::string& pfad) {
    std::ifstream f(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

std::string daten(const char* name) { return std::string(ZELMOR_DATEN_DIR) + "/" + name; }

class Speicher : public CFileProvider {
public:
    explicit Speicher(const std::vector<uint8_t>& d) : d(d) {}
    binistream* open(std::string) const override {
        auto* s = new binisstream(const_cast<uint8_t*>(d.data()), d.size());
        s->setFlag(binio::BigEndian, false);
        s->setFlag(binio::FloatIEEE);
        return s;
    }
    void close(binistream* f) const override { delete f; }

private:
    const std::vector<uint8_t>& d;
};

// Seconds from the first event to the end of the song, as the player times it.
double spieldauer(CcmfPlayer& p) {
    double sekunden = 0;
    for (int n = 0; n < 1000000 && p.update(); ++n) sekunden += 1.0 / p.getrefresh();
    return sekunden;
}

// The chip the game plays its songs on (Nuked OPL3 at 44100 frames a
// second, stereo), noting the frame at which each note or drum is struck.
class Mithoerer : public Copl {
public:
    void write(int reg, int val) override {
        const uint8_t alt = register_[reg & 0xFF];
        const bool taste = reg >= 0xB0 && reg <= 0xB8 && (val & 0x20) && !(alt & 0x20);
        const bool trommel = reg == 0xBD && (val & 0x20) && (val & ~alt & 0x1F);
        if (taste || trommel) anschlaege.push_back(frames);
        register_[reg & 0xFF] = uint8_t(val);
        chip.write(reg, val);
    }
    void init() override {
        chip.init();
        std::fill(std::begin(register_), std::end(register_), 0);
    }
    void update(short* puffer, int n) override {
        chip.update(puffer, n);
        frames += size_t(n);
    }

    std::vector<size_t> anschlaege;
    size_t frames = 0;

private:
    CNemuopl chip{44100};
    uint8_t register_[256]{};
};

struct Aufnahme {
    std::vector<double> ton;          // one pass, left and right averaged
    std::vector<size_t> anschlaege;   // frames of the key-ons
    double rms_dbfs = 0, spitze_dbfs = 0;
};

// One pass of a song as the game's audio path renders it.
Aufnahme aufnehmen(const std::vector<uint8_t>& cmf) {
    Mithoerer chip;
    CcmfPlayer p(&chip);
    Aufnahme a;
    if (!p.load("lied.cmf", Speicher(cmf))) return a;
    std::vector<int16_t> stereo;
    double rest = 0;
    while (p.update() && stereo.size() < 2u * 44100 * 300) {
        const double frames = 44100 / p.getrefresh() + rest;
        rest = frames - int(frames);
        const size_t alt = stereo.size();
        stereo.resize(alt + 2 * size_t(frames));
        chip.update(stereo.data() + alt, int(frames));
    }
    double summe = 0;
    int spitze = 0;
    for (int16_t v : stereo) {
        summe += double(v) * v;
        spitze = std::max(spitze, std::abs(int(v)));
    }
    a.rms_dbfs = 10 * std::log10(summe / double(stereo.size()) / (32768.0 * 32768.0));
    a.spitze_dbfs = 20 * std::log10(spitze / 32768.0);
    for (size_t i = 0; i + 1 < stereo.size(); i += 2) a.ton.push_back((stereo[i] + stereo[i + 1]) / 2.0);
    a.anschlaege = chip.anschlaege;
    return a;
}

// Level of each whole second of a recording (dB below full scale).
std::vector<double> pegel_je_sekunde(const Aufnahme& a) {
    std::vector<double> pegel;
    for (size_t s = 0; (s + 1) * 44100 <= a.ton.size(); ++s) {
        double summe = 0;
        for (size_t i = s * 44100; i < (s + 1) * 44100; ++i) summe += a.ton[i] * a.ton[i];
        pegel.push_back(10 * std::log10(summe / 44100 / (32768.0 * 32768.0) + 1e-12));
    }
    return pegel;
}

uint16_t wort(const std::vector<uint8_t>& d, size_t pos) { return uint16_t(d[pos] | d[pos + 1] << 8); }

// Reads a CMF file the way the FM players do and names the first rule it
// breaks, or returns "" when it keeps them all.
std::string regelverstoss(const std::vector<uint8_t>& d) {
    if (d.size() < 40 || std::string(d.begin(), d.begin() + 4) != "CTMF" || wort(d, 4) != 0x0101)
        return "no CMF 1.1 header";
    const size_t klaenge = wort(d, 6), musik = wort(d, 8), anzahl = wort(d, 36);
    if (anzahl == 0 || anzahl > 127 || musik != klaenge + 16 * anzahl || musik >= d.size())
        return "instrument block";
    for (size_t feld : {14, 16, 18})
        if (wort(d, feld) && (wort(d, feld) < 40 || wort(d, feld) >= klaenge))
            return "a text outside the space before the instruments";

    size_t pos = musik;
    auto zahl = [&] {
        uint32_t w = 0;
        for (int i = 0; i < 4 && pos < d.size(); ++i) {
            uint8_t b = d[pos++];
            w = w << 7 | (b & 0x7F);
            if (!(b & 0x80)) break;
        }
        return w;
    };
    std::array<bool, 16> programm{}, benutzt{};
    std::set<std::pair<int, int>> klingend;
    bool rhythmus = false, erstes = true;
    uint8_t status = 0;
    while (pos < d.size()) {
        uint32_t delta = zahl();
        if (erstes && delta == 0) return "first delta 0";
        erstes = false;
        if (pos < d.size() && d[pos] & 0x80) status = d[pos++];
        if (status == 0xFF) {
            if (pos + 2 != d.size() || d[pos] != 0x2F || d[pos + 1] != 0) return "bad end of track";
            if (!klingend.empty()) return "a note still sounds at the end";
            for (int k = 0; k < 16; ++k)
                if (d[20 + k] != benutzt[k]) return "channel table";
            return "";
        }
        if (pos + ((status & 0xE0) == 0xC0 ? 1 : 2) > d.size()) return "event cut off";
        const int kanal = status & 15, a = d[pos], b = (status & 0xE0) == 0xC0 ? 0 : d[pos + 1];
        pos += (status & 0xE0) == 0xC0 ? 1 : 2;
        switch (status & 0xF0) {
            case 0xB0:
                if (a == 0x67) rhythmus = b != 0;
                break;
            case 0xC0:
                if (size_t(a) >= anzahl) return "program outside the instruments";
                programm[kanal] = true;
                break;
            case 0x90: {
                benutzt[kanal] = true;
                if (!programm[kanal]) return "note before the channel's program change";
                if (b == 0) {
                    if (!klingend.erase({kanal, a})) return "note-off without a note";
                } else {
                    if (!klingend.insert({kanal, a}).second) return "key struck while it sounds";
                    if (kanal >= 11 && !rhythmus) return "drum channel outside rhythm mode";
                    if (a > 107) return "key above the chip's octaves";
                }
                int melodisch = 0;
                for (auto [k, t] : klingend) melodisch += !(rhythmus && k >= 11);
                if (melodisch > (rhythmus ? 6 : 9)) return "more notes than voices";
                break;
            }
            default:
                return "event the players misread";
        }
    }
    return "no end of track";
}

// A one-note song to vary.
Lied kleines_lied() {
    Lied l;
    l.ticks_sekunde = 1000;
    l.klaenge = {klang_floete(), klang_hihat()};
    l.programm[0] = 0;
    l.programm[kanal_hihat] = 1;
    l.noten = {{0, 48, 0, 60, 100}};
    l.laenge = 96;
    return l;
}

}  // namespace

TEST(Lieder, LiederDesDatensatzesSpielenUnterAdPlug) {
    struct Fall {
        const char *datei, *titel;
    };
    for (Fall f : {Fall{"ZEL000.CMF", "Menuett in G"}, Fall{"ZEL001.CMF", "Zug um Zug"}}) {
        SCOPED_TRACE(f.datei);
        std::vector<uint8_t> cmf = lesen(daten(f.datei));
        ASSERT_FALSE(cmf.empty());
        EXPECT_LE(cmf.size(), 20000u);
        EXPECT_EQ(regelverstoss(cmf), "");

        CEmuopl chip(11025, true, false);
        CcmfPlayer p(&chip);
        ASSERT_TRUE(p.load("lied.cmf", Speicher(cmf)));
        EXPECT_EQ(p.gettitle(), f.titel);
        EXPECT_NE(p.getauthor().find("ZELMOR-Team"), std::string::npos);
        EXPECT_FALSE(p.getdesc().empty());
        double sekunden = spieldauer(p);
        EXPECT_GE(sekunden, 60);
        EXPECT_LE(sekunden, 180);

        // Sound in every second, none of it near silence.
        std::vector<double> pegel = pegel_je_sekunde(aufnehmen(cmf));
        ASSERT_GE(pegel.size(), 60u);
        for (size_t s = 0; s < pegel.size(); ++s) EXPECT_GT(pegel[s], -40) << "second " << s;
    }
}

TEST(Lieder, BeideLiederGleichLautMitReserve) {
    // The menu's song and the game's follow each other: neither may jump out.
    const Aufnahme menue = aufnehmen(lesen(daten("ZEL000.CMF")));
    const Aufnahme spiel = aufnehmen(lesen(daten("ZEL001.CMF")));
    for (const Aufnahme* a : {&menue, &spiel}) {
        ASSERT_GT(a->ton.size(), 60u * 44100);
        EXPECT_LE(a->spitze_dbfs, -3.0);
        EXPECT_GT(a->rms_dbfs, -30.0);
    }
    EXPECT_NEAR(menue.rms_dbfs, spiel.rms_dbfs, 1.5);
}

TEST(Lieder, NotenBeginnenOhneKnacken) {
    // A click is a jump of the wave where a note or drum is struck: a voice
    // that starts at full strength at once, or one still ringing whose wave
    // the chip restarts. It shows as a second difference far above the
    // music's just before (more than 12 dB over its 90th percentile), loud
    // enough to hear (a jump of more than 32 steps, about -60 dBFS).
    for (const char* name : {"ZEL000.CMF", "ZEL001.CMF"}) {
        SCOPED_TRACE(name);
        const Aufnahme a = aufnehmen(lesen(daten(name)));
        ASSERT_GT(a.anschlaege.size(), 500u);
        auto sprung = [&](size_t i) { return std::abs(a.ton[i] - 2 * a.ton[i - 1] + a.ton[i - 2]); };
        int klicks = 0;
        double schlimmster = -99;
        for (size_t f : a.anschlaege) {
            if (f < 200 || f + 8 > a.ton.size()) continue;
            double spitze = 0;
            for (size_t i = f - 2; i < f + 8; ++i) spitze = std::max(spitze, sprung(i));
            std::vector<double> vorher;
            for (size_t i = f - 150; i < f - 10; ++i) vorher.push_back(sprung(i));
            std::nth_element(vorher.begin(), vorher.begin() + vorher.size() * 9 / 10, vorher.end());
            const double ueber = 20 * std::log10((spitze + 2) / (vorher[vorher.size() * 9 / 10] + 2));
            schlimmster = std::max(schlimmster, ueber);
            if (ueber > 12 && spitze > 32) ++klicks;
        }
        EXPECT_EQ(klicks, 0) << "of " << a.anschlaege.size() << " strikes; the worst " << schlimmster << " dB";
    }
}

TEST(Lieder, BeiJedemLaufDieselbenBytes) {
    namespace fs = std::filesystem;
    const fs::path basis = fs::path(testing::TempDir()) / ("lieder_" + std::to_string(getpid()));
    for (const char* lauf : {"1", "2"}) {
        fs::create_directories(basis / lauf);
        ASSERT_TRUE(lieder_schreiben((basis / lauf).c_str()));
    }
    for (const char* name : {"ZEL000.CMF", "ZEL001.CMF"}) {
        std::vector<uint8_t> erster = lesen(basis / "1" / name);
        EXPECT_FALSE(erster.empty()) << name;
        EXPECT_EQ(erster, lesen(basis / "2" / name)) << name;
        EXPECT_EQ(erster, lesen(daten(name))) << name;
    }
    fs::remove_all(basis);
    EXPECT_FALSE(lieder_schreiben((basis / "fehlt").c_str()));
}

TEST(CmfBauen, PausenJederLaengeSpielenIhreZeit) {
    // One note over the whole song: its note-off carries the whole length
    // as one delay, across the byte boundaries of the length encoding.
    for (uint32_t ticks : {1u, 127u, 128u, 16383u, 16384u, 300000u}) {
        Lied l = kleines_lied();
        l.noten = {{0, ticks, 0, 60, 100}};
        l.laenge = ticks;
        std::vector<uint8_t> cmf;
        ASSERT_TRUE(cmf_bauen(l, cmf)) << ticks;
        EXPECT_EQ(regelverstoss(cmf), "") << ticks;
        CEmuopl chip(11025, true, false);
        CcmfPlayer p(&chip);
        ASSERT_TRUE(p.load("lied.cmf", Speicher(cmf)));
        EXPECT_NEAR(spieldauer(p), ticks / 1000.0, ticks * 1e-6) << ticks;
    }
}

TEST(CmfBauen, LehntAbWasDieSpielerFalschSpielten) {
    struct Fall {
        const char* was;
        void (*aendern)(Lied&);
        bool gut;
    };
    const Fall faelle[] = {
        {"the plain song", [](Lied&) {}, true},
        {"channel without instrument", [](Lied& l) { l.noten[0].kanal = 3; }, false},
        {"program past the table", [](Lied& l) { l.programm[0] = 2; }, false},
        {"note past the end", [](Lied& l) { l.noten[0].dauer = 97; }, false},
        {"velocity 0 as a note", [](Lied& l) { l.noten[0].staerke = 0; }, false},
        {"the highest key the chip reaches", [](Lied& l) { l.noten[0].taste = 107; }, true},
        {"a key above it", [](Lied& l) { l.noten[0].taste = 108; }, false},
        {"same key again while it sounds", [](Lied& l) { l.noten.push_back({47, 10, 0, 60, 100}); }, false},
        {"same key right after", [](Lied& l) { l.noten.push_back({48, 10, 0, 60, 100}); }, true},
        {"six voices in rhythm mode",
         [](Lied& l) { for (uint8_t t = 61; t < 66; ++t) l.noten.push_back({0, 48, 0, t, 100}); }, true},
        {"seven voices in rhythm mode",
         [](Lied& l) { for (uint8_t t = 61; t < 67; ++t) l.noten.push_back({0, 48, 0, t, 100}); }, false},
        {"nine voices without drums",
         [](Lied& l) {
             l.rhythmus = false;
             for (uint8_t t = 61; t < 69; ++t) l.noten.push_back({0, 48, 0, t, 100});
         },
         true},
        {"drums do not take voices",
         [](Lied& l) {
             for (uint8_t t = 61; t < 66; ++t) l.noten.push_back({0, 48, 0, t, 100});
             l.noten.push_back({0, 12, kanal_hihat, 60, 40});
         },
         true},
        {"no instruments", [](Lied& l) { l.klaenge.clear(); }, false},
        {"128 instruments", [](Lied& l) { l.klaenge.resize(128); }, false},
        {"a voice that could not be read", [](Lied& l) { l.fehler = true; }, false},
        {"clock 0", [](Lied& l) { l.ticks_sekunde = 0; }, false},
        {"longer than the song buffer", [](Lied& l) { l.bemerkung.assign(20000, 'x'); }, false},
    };
    for (const Fall& f : faelle) {
        Lied l = kleines_lied();
        f.aendern(l);
        std::vector<uint8_t> cmf{1, 2, 3};
        EXPECT_EQ(cmf_bauen(l, cmf), f.gut) << f.was;
        EXPECT_EQ(cmf.empty(), !f.gut) << f.was;
        if (f.gut) {
            EXPECT_EQ(regelverstoss(cmf), "") << f.was;
        }
    }
}

TEST(Stimme, LiestNotenAkkordeBoegenUndPausen) {
    Lied l;  // 48 ticks a quarter, bars of two quarters
    const char* text = "C4q D#4e Bb3e | E4+G4q~ E4+G4e re | G4q. C5s B4s |";
    EXPECT_EQ(stimme(l, 2, 96, 96, text, 100), 384u);
    const std::vector<std::array<uint32_t, 3>> erwartet = {
        {60, 96, 48}, {63, 144, 24}, {58, 168, 24}, {64, 192, 72},
        {67, 192, 72}, {67, 288, 72}, {72, 360, 12}, {71, 372, 12}};
    ASSERT_EQ(l.noten.size(), erwartet.size());
    for (size_t i = 0; i < erwartet.size(); ++i) {
        EXPECT_EQ(l.noten[i].taste, erwartet[i][0]) << i;
        EXPECT_EQ(l.noten[i].start, erwartet[i][1]) << i;
        EXPECT_EQ(l.noten[i].dauer, erwartet[i][2]) << i;
        EXPECT_EQ(l.noten[i].kanal, 2) << i;
    }
    EXPECT_FALSE(l.fehler);

    // Shortened and moved: the tied chord sounds half its whole length.
    Lied k;
    stimme(k, 0, 0, 96, text, 50, 2);
    EXPECT_EQ(k.noten[0].taste, 62);
    EXPECT_EQ(k.noten[3].dauer, 36u);
}

TEST(Stimme, LehntSchlechteTexteAbUndFuegtNichtsHinzu) {
    struct Fall {
        const char* text;
        uint16_t viertel;
        int transponieren;
    };
    const Fall faelle[] = {
        {"H4q C4q |", 48, 0},        // no such letter
        {"C4x C4q |", 48, 0},        // no such length
        {"C4q |", 48, 0},            // bar too short
        {"C4h C4q |", 48, 0},        // bar too long
        {"C4h | C4q", 48, 0},        // last bar unfinished
        {"C4q~ D4q |", 48, 0},       // tie to another note
        {"C4h~ |", 48, 0},           // tie to nothing
        {"rq~ rq |", 48, 0},         // tied rest
        {"C4 C4h |", 48, 0},         // no length
        {"", 48, 0},                 // nothing
        {"C4s C4s C4s C4s C4s C4s C4s C4s |", 6, 0},  // a sixteenth of 1.5 ticks
        {"G9h |", 48, 1},            // moved past key 127
    };
    for (const Fall& f : faelle) {
        Lied l;
        l.ticks_viertel = f.viertel;
        l.noten = {{0, 1, 0, 60, 100}};
        EXPECT_EQ(stimme(l, 0, 0, 2 * f.viertel, f.text, 90, f.transponieren), 0u) << f.text;
        EXPECT_TRUE(l.fehler) << f.text;
        EXPECT_EQ(l.noten.size(), 1u) << f.text;
    }
}

TEST(Stimme, TrommelzeilenUndAngeschlageneAkkorde) {
    Lied l;  // sixteenths of 12 ticks
    EXPECT_EQ(trommel(l, kanal_hihat, 42, 0, "X.x. |o...", 2), 192u);
    ASSERT_EQ(l.noten.size(), 6u);
    const uint32_t starts[] = {0, 24, 48, 96, 120, 144};
    const uint8_t staerken[] = {127, 72, 40, 127, 72, 40};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(l.noten[i].start, starts[i]) << i;
        EXPECT_EQ(l.noten[i].staerke, staerken[i]) << i;
        EXPECT_EQ(l.noten[i].dauer, 12u) << i;
    }
    EXPECT_EQ(trommel(l, kanal_hihat, 42, 0, "X.y.", 1), 0u);
    EXPECT_TRUE(l.fehler);

    // Chords held over two bars, struck on the second beat of each.
    Lied zupf;
    EXPECT_EQ(anschlagen(zupf, 4, 0, 96, "C4+E4h | D4h |", 48, ".x", 50), 192u);
    ASSERT_EQ(zupf.noten.size(), 3u);
    EXPECT_EQ(zupf.noten[0].start, 48u);
    EXPECT_EQ(zupf.noten[1].start, 48u);
    EXPECT_EQ(zupf.noten[2].start, 144u);
    EXPECT_EQ(zupf.noten[2].taste, 62);
    EXPECT_EQ(zupf.noten[2].dauer, 24u);
    EXPECT_EQ(zupf.noten[2].kanal, 4);
    EXPECT_EQ(anschlagen(zupf, 4, 0, 96, "C4+E4h | D4 |", 48, ".x", 50), 0u);
    EXPECT_TRUE(zupf.fehler);
}
