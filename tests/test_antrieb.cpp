// The real-time driver over a host of the test's own, whose real clock
// moves only as the driver sleeps: the pictures it is shown, the comforts
// it is told, the events it hands on.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/zustand.h"
#include "host/antrieb.h"
#include "host/audio/lautstaerke.h"
#include "host/backend.h"
#include "host/eingabe.h"
#include "host/signale.h"
#include "host/takt.h"
#include "pc/ende.h"
#include "pc/textschirm.h"
#include "testmaschine.h"

namespace {

struct Probehost : Traeger {
    static inline Probehost* jetzt_da = nullptr;
    static inline bool mit_ton = true;
    uint64_t uhr = 0;
    // Events the player makes at real times.
    std::multimap<uint64_t, std::function<void()>> spaeter;
    std::vector<std::string> titel_folge;
    std::vector<bool> zeiger_folge;
    std::vector<std::string> gespeichert, schirme;
    int pegel = -2;
    int bilder = 0, vollbild = 0, lautstaerke_meldungen = 0;

    Probehost() { jetzt_da = this; }
    ~Probehost() override { jetzt_da = nullptr; }
    uint64_t echt() override { return uhr; }
    void zeigen(const Schirmbild& b) override {
        ++bilder;
        bild.assign(b.punkte, b.punkte + size_t(b.b) * size_t(b.h));
    }
    std::vector<uint8_t> bild;
    void schlafen_bis(uint64_t bis) override {
        uhr = std::max(uhr, bis);
        while (!spaeter.empty() && spaeter.begin()->first <= uhr) {
            auto e = spaeter.begin()->second;
            spaeter.erase(spaeter.begin());
            e();
        }
    }
    bool ton_oeffnen() override { return mit_ton; }
    void ton_schliessen() override {}
    void titel(const std::string& t) override { titel_folge.push_back(t); }
    void systemzeiger(bool z) override { zeiger_folge.push_back(z); }
    void vollbild_wechseln() override { ++vollbild; }
    void bild_gespeichert(const std::string&, const std::string& name) override { gespeichert.push_back(name); }
    void lautstaerke_gezeigt(int prozent, bool) override {
        ++lautstaerke_meldungen;
        pegel = prozent;
    }
    void schirm_gezeigt(const char* wort) override { schirme.push_back(wort); }
};

std::unique_ptr<Traeger> probehost(const Optionen&) { return std::make_unique<Probehost>(); }

class Antrieb : public ::testing::Test {
protected:
    void starten(bool ton = true, const std::string& wiedergabe = "") {
        Probehost::mit_ton = ton;
        Optionen o;
        o.replay = wiedergabe;
        o.data = ZELMOR_DATEN_DIR;
        o.shots = temp_ordner("antrieb");
        testlauf_starten(o, spiel_zustand, probehost);
        h = Probehost::jetzt_da;
        ASSERT_NE(h, nullptr);
    }
    void TearDown() override { testlauf_beenden(); }
    // Machine time by ms, in the steps the game's polls take.
    void laufen(uint64_t ms) {
        const uint64_t bis = backend().jetzt() + ms * 1000;
        while (backend().jetzt() < bis) takt_laufen_bis(std::min(bis, backend().jetzt() + 1000));
    }
    Probehost* h = nullptr;
};

TEST_F(Antrieb, DerTitelSagtZweiSekundenLangWasEineTasteTat) {
    starten();
    lautstaerke_setzen(80);
    antrieb_taste(Taste::minus, false);
    EXPECT_EQ(h->titel_folge.back(), "ZELMOR - volume 70%");
    laufen(1900);
    EXPECT_EQ(h->titel_folge.back(), "ZELMOR - volume 70%");
    laufen(200);
    EXPECT_EQ(h->titel_folge.back(), "ZELMOR");
    antrieb_taste(Taste::m, false);
    EXPECT_EQ(h->titel_folge.back(), "ZELMOR - muted");
    antrieb_taste(Taste::m, false);
    EXPECT_EQ(h->titel_folge.back(), "ZELMOR - volume 70%");
    EXPECT_EQ(h->lautstaerke_meldungen, 4) << "at the start, then for each key";
    EXPECT_EQ(h->pegel, 70);
    // Held down, only + and - repeat.
    antrieb_taste(Taste::plus, true);
    antrieb_taste(Taste::m, true);
    EXPECT_EQ(lautstaerke(), 80);
    EXPECT_FALSE(stumm());
}

TEST_F(Antrieb, OhneMusikSagenDieLautstaerketastenDas) {
    starten(false);
    const int vorher = lautstaerke();
    for (Taste t : {Taste::m, Taste::plus, Taste::minus}) {
        antrieb_taste(t, false);
        EXPECT_EQ(h->titel_folge.back(), "ZELMOR - no music");
        EXPECT_EQ(lautstaerke(), vorher);
        EXPECT_FALSE(stumm());
    }
    EXPECT_EQ(h->lautstaerke_meldungen, 1);
    EXPECT_EQ(h->pegel, -1) << "no music at all";
}

// A picture a refresh tick while time passes, and the system pointer
// where the game draws none of its own.
TEST_F(Antrieb, EinBildJeTickUndDerZeigerFolgtDemSchirm) {
    starten();
    const int vorher = h->bilder;
    laufen(1000);
    EXPECT_NEAR(h->bilder - vorher, 70, 1);
    ASSERT_FALSE(h->zeiger_folge.empty());
    EXPECT_TRUE(h->zeiger_folge.back());  // the text screen
    schirm(Schirm::menu);
    laufen(20);
    EXPECT_FALSE(h->zeiger_folge.back());
    schirm(Schirm::farewell);
    laufen(20);
    EXPECT_TRUE(h->zeiger_folge.back());
    EXPECT_EQ(h->zeiger_folge.size(), 3u);
    EXPECT_EQ(h->schirme, (std::vector<std::string>{"text", "menu", "farewell"}));
    schirm(Schirm::text);
}

TEST_F(Antrieb, VollbildUndBildGehenAnDenHost) {
    starten();
    antrieb_taste(Taste::f11, false);
    antrieb_taste(Taste::f12, false);
    EXPECT_EQ(h->vollbild, 1);
    ASSERT_EQ(h->gespeichert.size(), 1u);
    EXPECT_EQ(h->gespeichert[0], "zelmor-0001.png");
    EXPECT_EQ(h->titel_folge.back(), "ZELMOR - zelmor-0001.png");
}

// A notice lies over the bottom rows of the picture, and its words stand
// in the title, until it is taken back.
TEST_F(Antrieb, EinHinweisLiegtUeberDemBildBisErZurueckgenommenWird) {
    starten();
    laufen(20);
    const std::vector<uint8_t> ohne = h->bild;
    backend().hinweisen("Waiting for the other player");
    EXPECT_EQ(h->titel_folge.back(), "ZELMOR - Waiting for the other player");
    ASSERT_EQ(h->bild.size(), ohne.size());
    const size_t b = ohne.size() / 200;
    EXPECT_TRUE(std::equal(ohne.begin(), ohne.begin() + long(b * 180), h->bild.begin())) << "the game's picture above";
    EXPECT_FALSE(std::equal(ohne.begin() + long(b * 185), ohne.end(), h->bild.begin() + long(b * 185)));
    backend().hinweisen("");
    EXPECT_EQ(h->titel_folge.back(), "ZELMOR");
    laufen(20);
    EXPECT_EQ(h->bild, ohne);
}

// The text screen waits for any key, or for a fresh press of a button.
TEST_F(Antrieb, DerTextschirmWartetAufEineTasteOderEinenKlick) {
    starten();
    auto warten = [&](std::function<void()> ereignis) {
        h->spaeter.emplace(h->uhr + 500000, ereignis);
        const uint64_t vorher = backend().jetzt();
        EXPECT_EQ(pc_wirt()->taste_warten(), 13);
        return backend().jetzt() - vorher;
    };
    EXPECT_GE(warten([] { antrieb_taste(std::nullopt, false); }), 500000u);
    EXPECT_GE(warten([] {
        antrieb_druecken(1);
        antrieb_loslassen(1);
    }), 500000u);
}

// A finger's tap on a menu row's label is the click on its box, and a
// tap where no box is meant acts where it lands.
TEST_F(Antrieb, EinFingerTrifftDenKastenSeinerZeile) {
    starten();
    schirm(Schirm::menu);
    // As the game polls: the place first, the button with a later poll.
    auto abfragen = [&] {
        Zeiger z;
        for (int i = 0; i < 4; ++i) {
            laufen(1);
            z = eingabe_abfragen(backend().jetzt());
        }
        return z;
    };
    antrieb_tippen(120, 136);
    Zeiger z = abfragen();
    EXPECT_EQ(z.x, 36);
    EXPECT_EQ(z.y, 136);
    EXPECT_EQ(z.tasten, 1);
    antrieb_loslassen(1);
    antrieb_tippen(160, 40);
    z = abfragen();
    EXPECT_EQ(z.x, 160);
    EXPECT_EQ(z.y, 40);
    EXPECT_EQ(z.tasten, 1);
    schirm(Schirm::text);
}

// F1 lays the help over the game, page by page (the rules pictures, then
// the keys), while the game's clock stands still and its input is the
// help's; past the last page, or with Esc, the game is back.
TEST_F(Antrieb, DieHilfeStehtUeberDemSpielUndSeineUhrSteht) {
    starten();
    laufen(20);
    const std::vector<uint8_t> spiel = h->bild;
    std::vector<std::vector<uint8_t>> seiten;
    // Real time passes while the help is shown, machine time does not.
    h->spaeter.emplace(h->uhr + 3000000, [&] {
        seiten.push_back(h->bild);
        antrieb_druecken(1);
        antrieb_loslassen(1);
        antrieb_bewegen(10, 10);
        seiten.push_back(h->bild);
        antrieb_taste(Taste::space, false);
        seiten.push_back(h->bild);
        antrieb_taste(Taste::space, false);
    });
    antrieb_hilfe();
    const uint64_t vorher = backend().jetzt();
    laufen(10);
    EXPECT_GE(backend().jetzt() - vorher, 10000u);
    EXPECT_LT(backend().jetzt() - vorher, 100000u) << "the help's three seconds are not the game's";
    ASSERT_EQ(seiten.size(), 3u);
    EXPECT_NE(seiten[0], spiel);
    EXPECT_NE(seiten[1], seiten[0]);
    EXPECT_NE(seiten[2], seiten[1]);
    EXPECT_EQ(h->bild, spiel);
    // Nothing of what the help took reached the game.
    const Zeiger z = eingabe_abfragen(backend().jetzt());
    EXPECT_EQ(z.tasten, 0);
    EXPECT_NE(z.x, 10);
    // Esc closes it at once.
    h->spaeter.emplace(h->uhr + 1000000, [] { antrieb_taste(Taste::esc, false); });
    antrieb_hilfe();
    laufen(10);
    EXPECT_EQ(h->bild, spiel);
}

// A replay's game takes nothing from the player's mouse; Esc ends it.
TEST_F(Antrieb, EineWiedergabeNimmtNichtsVonDerMaus) {
    starten(true, "aufnahme.txt");
    antrieb_bewegen(200, 150);
    antrieb_druecken(1);
    laufen(10);
    const Zeiger z = eingabe_abfragen(backend().jetzt());
    EXPECT_EQ(z.tasten, 0);
    EXPECT_NE(z.x, 200);
    antrieb_taste(Taste::space, false);
    EXPECT_FALSE(ende_steht_an());
    antrieb_taste(Taste::esc, false);
    EXPECT_THROW(laufen(10), ProgrammEnde);
}

}  // namespace
