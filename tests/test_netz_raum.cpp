// Two rooms in one process through a mosquitto of the test's own: create
// and join, the seed, events both ways, what a third client sends with the
// code and without it, a room that does not exist, a broker that does not
// answer, a side that restarts, a broker restarted, and leaving.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "netz/leitung_mosquitto.h"
#include "netz/raum.h"
#include "netz/raumcode.h"
#include "netz/siegel.h"
#include "netz_broker.h"

namespace {

using Art = Ereignis::Art;

// One side: a folder of its own for the kept seat, and what it said on
// standard error.
struct Seite {
    std::string ordner;
    bool eigener_ordner = true;
    std::vector<std::string> gemeldet;
    std::unique_ptr<Raum> raum;

    Seite() {
        char v[] = "/tmp/zelmor-seite-XXXXXX";
        ordner = mkdtemp(v);
    }
    // A second program of the same machine: the same folder.
    explicit Seite(const Seite& nachbar) : ordner(nachbar.ordner), eigener_ordner(false) {}
    ~Seite() {
        raum.reset();
        if (eigener_ordner) std::filesystem::remove_all(ordner);
    }
    int gemeldet_mit(const std::string& teil) const {
        return int(std::count_if(gemeldet.begin(), gemeldet.end(),
                                 [&](const std::string& z) { return z.find(teil) != std::string::npos; }));
    }
};

Ereignis zug(uint8_t x, uint8_t y) {
    Ereignis e;
    e.art = Art::zug;
    e.spalte = x;
    e.zeile = y;
    e.pruefung = "{\"spalte\":" + std::to_string(x) + ",\"zeile\":" + std::to_string(y) + "}";
    return e;
}

// A client of the test's own that knows the room's code, as a side's own
// machine does, and publishes what it is told to, sealed.
struct Roh {
    std::unique_ptr<Leitung> l;
    std::string code, praefix;

    Roh(const std::string& url, const std::string& c) : code(c), praefix(raum_praefix(c)) {
        std::string f;
        l = leitung_mosquitto(url, f);
        l->verbinden("zelmor-roh", {praefix + "s/roh", ""}, {}, praefix + "#");
        for (int i = 0; i < 500 && !l->verbunden(); ++i) l->arbeiten(10);
    }
    // An empty payload clears the topic, and carries no seal.
    void senden(const std::string& thema, const std::string& inhalt, bool behalten = false) {
        const std::string t = praefix + thema;
        l->senden({t, inhalt.empty() ? "" : versiegeln(code, t, inhalt)}, {1, behalten, 0});
        for (int i = 0; i < 500 && l->ausstehend(); ++i) l->arbeiten(10);
    }
    void senden(const Nachricht& n) { senden(nachricht_thema(n), nachricht_inhalt(n)); }
};

class NetzRaum : public ::testing::Test {
protected:
    void SetUp() override {
        if (Testbroker::programm().empty()) GTEST_SKIP() << "mosquitto is not installed";
        ASSERT_TRUE(broker.starten()) << broker.protokoll();
    }

    std::unique_ptr<Raum> oeffnen(Seite& s, const std::string& code = "", const std::string& url = "") {
        std::string f;
        auto l = leitung_mosquitto(url.empty() ? broker.url() : url, f, {300, true});
        EXPECT_TRUE(l) << f;
        Raumwahl w{code, ablage_ordner(s.ordner), [&s](const std::string& z) { s.gemeldet.push_back(z); }};
        w.nachsicht = std::chrono::milliseconds(200);
        return std::make_unique<Raum>(std::move(l), std::move(w));
    }

    // Works all rooms given until `ziel` holds; false after 10 s.
    static bool bis(const std::function<bool()>& ziel, std::initializer_list<Seite*> seiten) {
        const auto ende = Netzuhr::now() + std::chrono::seconds(10);
        while (!ziel()) {
            if (Netzuhr::now() > ende) return false;
            for (Seite* s : seiten)
                if (s->raum) s->raum->arbeiten(5);
        }
        return true;
    }

    // a makes a room, b joins it, and both have the seed.
    void zusammen() {
        a.raum = oeffnen(a);
        b.raum = oeffnen(b, a.raum->code());
        ASSERT_TRUE(bis([&] { return a.raum->saat() && b.raum->saat(); }, {&a, &b}))
            << a.raum->fehler() << b.raum->fehler();
    }

    // The next event of seat s in room r, once it has come.
    static std::optional<Ereignis> holen(Seite& s, Sitz sitz, std::initializer_list<Seite*> auch) {
        std::optional<Ereignis> e;
        bis([&] { return bool(e = s.raum->naechstes(sitz)); }, auch);
        return e;
    }

    Testbroker broker;
    Seite a, b;
};

TEST_F(NetzRaum, ErstellenBeitretenUndGleicheSaat) {
    ASSERT_NO_FATAL_FAILURE(zusammen());
    EXPECT_EQ(*a.raum->saat(), *b.raum->saat());
    EXPECT_EQ(a.raum->sitz(), Sitz::a);
    EXPECT_EQ(b.raum->sitz(), Sitz::b);
    EXPECT_TRUE(bis([&] { return a.raum->gegenueber() == Gegenueber::da && b.raum->gegenueber() == Gegenueber::da; },
                    {&a, &b}));
    // Each side keeps its seat, for its owner alone.
    const std::string datei = a.ordner + "/" + a.raum->code() + ".a";
    ASSERT_TRUE(std::filesystem::exists(datei));
    EXPECT_EQ(std::filesystem::status(datei).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_TRUE(std::filesystem::exists(b.ordner + "/" + a.raum->code() + ".b"));

    // Another room has another seed.
    Seite c, d;
    c.raum = oeffnen(c);
    d.raum = oeffnen(d, c.raum->code());
    ASSERT_TRUE(bis([&] { return c.raum->saat() && d.raum->saat(); }, {&c, &d}));
    EXPECT_NE(*c.raum->saat(), *a.raum->saat());
    EXPECT_TRUE(a.gemeldet.empty() && b.gemeldet.empty()) << a.gemeldet.size() + b.gemeldet.size();
}

TEST_F(NetzRaum, DerBrokerLaesstNurInDieRaeume) {
    std::string f;
    auto horcht = leitung_mosquitto(broker.url(), f), sendet = leitung_mosquitto(broker.url(), f);
    horcht->verbinden("zelmor-horcht", {"zelmor/1/s/horcht", ""}, {}, "#");
    sendet->verbinden("zelmor-sendet", {"zelmor/1/s/sendet", ""}, {}, "#");
    std::vector<Botschaft> gehoert;
    const auto ende = Netzuhr::now() + std::chrono::seconds(10);
    while (!(horcht->verbunden() && sendet->verbunden()) && Netzuhr::now() < ende) {
        horcht->arbeiten(5);
        sendet->arbeiten(5);
    }
    ASSERT_TRUE(horcht->verbunden() && sendet->verbunden()) << horcht->fehler() << sendet->fehler();
    sendet->senden({"frei/x", "nein"}, {});
    sendet->senden({"zelmor/1/RAUM/x", "ja"}, {});
    while (gehoert.empty() && Netzuhr::now() < ende) {
        sendet->arbeiten(0);
        for (auto& b : horcht->arbeiten(5)) gehoert.push_back(b);
    }
    ASSERT_EQ(gehoert.size(), 1u);
    EXPECT_EQ(gehoert[0].thema, "zelmor/1/RAUM/x");
}

TEST_F(NetzRaum, VolleUndFehlendeRaeume) {
    ASSERT_NO_FATAL_FAILURE(zusammen());
    Seite dritte;
    dritte.raum = oeffnen(dritte, a.raum->code());
    ASSERT_TRUE(bis([&] { return !dritte.raum->fehler().empty(); }, {&a, &b, &dritte}));
    EXPECT_NE(dritte.raum->fehler().find("is full"), std::string::npos) << dritte.raum->fehler();
    EXPECT_EQ(dritte.gemeldet_mit("is full"), 1);
    EXPECT_TRUE(std::filesystem::is_empty(dritte.ordner));

    Seite verirrt;
    verirrt.raum = oeffnen(verirrt, *raumcode_neu());
    ASSERT_TRUE(bis([&] { return !verirrt.raum->fehler().empty(); }, {&verirrt}));
    EXPECT_NE(verirrt.raum->fehler().find("there is no room"), std::string::npos) << verirrt.raum->fehler();

    Seite vertippt;
    vertippt.raum = oeffnen(vertippt, "0123-4567-89AB-CDEU");
    EXPECT_NE(vertippt.raum->fehler().find("no room code"), std::string::npos);
    // The two in the room are untouched.
    EXPECT_TRUE(a.raum->fehler().empty() && b.raum->fehler().empty());
}

TEST_F(NetzRaum, EreignisseInOrdnungBeideWegeQuittiert) {
    ASSERT_NO_FATAL_FAILURE(zusammen());
    Ereignis start;
    start.art = Art::start;
    start.menu0 = 2;
    start.ri = 1;
    start.pruefung = "{\"feld1\":[[1,2,3]]}";
    EXPECT_EQ(b.raum->senden(start), 0u);  // a game is started by seat a
    ASSERT_EQ(a.raum->senden(start), 1u);
    auto e = holen(b, Sitz::a, {&a, &b});
    ASSERT_TRUE(e);
    start.n = 1;
    EXPECT_EQ(*e, start);
    for (uint8_t i = 0; i < 20; ++i) {
        Seite& von = i % 2 ? a : b;
        Seite& zu = i % 2 ? b : a;
        const uint32_t n = von.raum->senden(zug(i % 12, (i * 5) % 12));
        ASSERT_NE(n, 0u);
        e = holen(zu, von.raum->sitz(), {&a, &b});
        ASSERT_TRUE(e);
        EXPECT_EQ(e->n, n);
        EXPECT_EQ(e->spalte, i % 12);
        EXPECT_EQ(e->zeile, (i * 5) % 12);
        EXPECT_EQ(e->pruefung, zug(i % 12, (i * 5) % 12).pruefung);
    }
    EXPECT_TRUE(bis([&] { return a.raum->quittiert() == 11 && b.raum->quittiert() == 10; }, {&a, &b}));
    // Nothing more comes up, and one's own events do not come back.
    a.raum->arbeiten(50);
    b.raum->arbeiten(50);
    EXPECT_FALSE(a.raum->naechstes(Sitz::b) || b.raum->naechstes(Sitz::a) || a.raum->naechstes(Sitz::a));
    // What the other side would drop is not sent.
    Ereignis gross = zug(1, 1);
    gross.pruefung = "{\"x\":\"" + std::string(3000, 'x') + "\"}";
    EXPECT_EQ(a.raum->senden(gross), 0u);
    EXPECT_TRUE(a.gemeldet.empty() && b.gemeldet.empty());
}

TEST_F(NetzRaum, WiederholtVertauschtFremdUndKaputt) {
    ASSERT_NO_FATAL_FAILURE(zusammen());
    Roh roh(broker.url(), a.raum->code());
    auto von_a = [&](Ereignis e, const std::string& sid) {
        Nachricht n;
        n.art = Nachricht::Art::ereignis;
        n.sitz = Sitz::a;
        n.sid = sid;
        n.ereignis = std::move(e);
        roh.senden(n);
    };
    Ereignis e2 = zug(2, 2), e1 = zug(1, 1);
    e2.n = 2;
    e1.n = 1;
    von_a(e2, a.raum->sid());  // before its gap is filled
    b.raum->arbeiten(50);
    EXPECT_FALSE(b.raum->naechstes(Sitz::a));
    von_a(e1, a.raum->sid());
    von_a(e1, a.raum->sid());  // again, the same
    auto x = holen(b, Sitz::a, {&b});
    auto y = holen(b, Sitz::a, {&b});
    ASSERT_TRUE(x && y);
    EXPECT_EQ(*x, e1);
    EXPECT_EQ(*y, e2);
    // Another event under a number already taken, a third client's, and
    // messages that are none: each dropped, and named once, however often
    // it comes.
    Ereignis anders = zug(5, 5);
    anders.n = 1;
    Ereignis e3 = zug(3, 3);
    e3.n = 3;
    for (int mal = 0; mal < 3; ++mal) {
        von_a(anders, a.raum->sid());
        von_a(e3, "00000000000000aa");
        roh.senden("a/e/3", "{kaputt");
        roh.senden("b/q", "{\"sid\":\"" + a.raum->sid() + "\",\"bis\":1,\"mehr\":0}");
        roh.senden("a/e/3", "{\"sid\":\"" + a.raum->sid() + "\",\"art\":\"zug\",\"spalte\":12,\"zeile\":0,\"check\":\"{}\"}");
        roh.senden("a/zug", "{}");
    }
    b.raum->arbeiten(50);
    ASSERT_TRUE(bis([&] { return b.gemeldet.size() >= 6; }, {&b}));
    b.raum->arbeiten(100);
    EXPECT_EQ(b.gemeldet_mit("differs from the one of its number"), 1);
    EXPECT_EQ(b.gemeldet_mit("00000000000000aa, who holds no seat"), 1);
    EXPECT_EQ(b.gemeldet_mit("a/e/N dropped: it is no JSON object"), 1);
    EXPECT_EQ(b.gemeldet_mit("b/q dropped: it lacks fields or has fields it should not have"), 1);
    EXPECT_EQ(b.gemeldet_mit("a/e/N dropped: a value is of the wrong kind or out of range"), 1);
    EXPECT_EQ(b.gemeldet_mit("a topic of its own dropped"), 1);
    EXPECT_EQ(b.gemeldet.size(), 6u);
    EXPECT_FALSE(b.raum->naechstes(Sitz::a));
    // Seat a's room did not send what came in its name, and says so.
    a.raum->arbeiten(50);
    EXPECT_EQ(a.gemeldet_mit("that this side did not send"), 1);
    EXPECT_TRUE(a.raum->fehler().empty() && b.raum->fehler().empty());
}

TEST_F(NetzRaum, WerNurDieThemenKenntKannWederBeitretenNochFaelschen) {
    // A client that reads all the game's topics, but has no code.
    std::string f;
    auto horcht = leitung_mosquitto(broker.url(), f);
    horcht->verbinden("zelmor-horcht", {"zelmor/1/s/horcht", ""}, {}, "zelmor/1/#");
    std::vector<Botschaft> gehoert;
    auto hoeren = [&] {
        for (auto& x : horcht->arbeiten(0)) gehoert.push_back(x);
        return false;
    };
    ASSERT_TRUE(bis([&] { return hoeren() || horcht->verbunden(); }, {}));
    a.raum = oeffnen(a);
    ASSERT_TRUE(bis([&] { return hoeren() || !gehoert.empty(); }, {&a}));
    const std::string thema = gehoert[0].thema;
    const std::string praefix = thema.substr(0, thema.find('/', std::string("zelmor/1/").size()) + 1);
    ASSERT_EQ(praefix, raum_praefix(a.raum->code()));
    auto schicken = [&](const std::string& t, const std::string& inhalt) {
        horcht->senden({praefix + t, inhalt}, {1, true, 0});
        for (int i = 0; i < 100 && horcht->ausstehend(); ++i) horcht->arbeiten(5), a.raum->arbeiten(0);
    };
    // It tries to take seat b: its claim without a seal, with one under
    // another code, and with the seal of a's announcement.
    Nachricht anspruch;
    anspruch.art = Nachricht::Art::sitz;
    anspruch.sitz = Sitz::b;
    anspruch.sid = "00000000000000bb";
    const std::string text = nachricht_inhalt(anspruch);
    schicken("b/sitz", text);
    schicken("b/sitz", versiegeln(*raumcode_neu(), praefix + "b/sitz", text));
    schicken("b/sitz", gehoert[0].inhalt.substr(0, siegel_laenge) + text);
    ASSERT_TRUE(bis([&] { return a.gemeldet.size() > 0; }, {&a}));
    for (int i = 0; i < 5; ++i) a.raum->arbeiten(20);
    EXPECT_EQ(a.gemeldet_mit("b/sitz dropped: its seal is wrong or missing"), 1);
    EXPECT_EQ(a.gemeldet.size(), 1u);
    // The real joiner comes in nonetheless.
    b.raum = oeffnen(b, a.raum->code());
    ASSERT_TRUE(bis([&] { return hoeren() || (a.raum->saat() && b.raum->saat()); }, {&a, &b}))
        << a.raum->fehler() << b.raum->fehler();
    // It forges a's next pick: a's sealed pick on the next number, and a pick of its own.
    ASSERT_EQ(a.raum->senden(zug(1, 1)), 1u);
    ASSERT_TRUE(holen(b, Sitz::a, {&a, &b}));
    ASSERT_TRUE(bis([&] {
        hoeren();
        return std::any_of(gehoert.begin(), gehoert.end(), [&](const Botschaft& x) { return x.thema == praefix + "a/e/1"; });
    }, {&a, &b}));
    const auto echt = std::find_if(gehoert.begin(), gehoert.end(), [&](const Botschaft& x) { return x.thema == praefix + "a/e/1"; });
    Nachricht falsch;
    falsch.art = Nachricht::Art::ereignis;
    falsch.sid = a.raum->sid();
    falsch.ereignis = zug(2, 2);
    falsch.ereignis.n = 2;
    const std::string gefaelscht = echt->inhalt;
    schicken("a/e/2", gefaelscht);
    schicken("a/e/2", nachricht_inhalt(falsch));
    ASSERT_TRUE(bis([&] { return b.gemeldet_mit("a/e/N") > 0; }, {&a, &b}));
    for (int i = 0; i < 5; ++i) b.raum->arbeiten(20);
    EXPECT_FALSE(b.raum->naechstes(Sitz::a));
    EXPECT_EQ(b.gemeldet_mit("a/e/N dropped: its seal is wrong or missing"), 1);
    // Nothing it heard held the code, in any form.
    hoeren();
    std::string ohne = a.raum->code();
    std::erase(ohne, '-');
    for (const Botschaft& x : gehoert)
        for (const std::string& c : {a.raum->code(), ohne}) {
            EXPECT_EQ(x.thema.find(c), std::string::npos) << x.thema;
            EXPECT_EQ(x.inhalt.find(c), std::string::npos) << x.inhalt;
        }
    EXPECT_TRUE(a.raum->fehler().empty() && b.raum->fehler().empty());
}

TEST_F(NetzRaum, AufgedecktesGeheimnisPasstNichtZurZusage) {
    a.raum = oeffnen(a);
    ASSERT_TRUE(bis([&] { return a.raum->aufgeholt(); }, {&a}));
    // A joiner that reveals another number than it committed to.
    Roh roh(broker.url(), a.raum->code());
    Geheimnis r{}, anders{};
    anders[0] = 1;
    Nachricht n;
    n.art = Nachricht::Art::sitz;
    n.sitz = Sitz::b;
    n.sid = "00000000000000bb";
    n.zusage = zusage(r);
    roh.senden(n);
    n.art = Nachricht::Art::geheimnis;
    n.geheimnis = anders;
    roh.senden(n);
    ASSERT_TRUE(bis([&] { return !a.raum->fehler().empty(); }, {&a}));
    EXPECT_NE(a.raum->fehler().find("out of step"), std::string::npos) << a.raum->fehler();
    EXPECT_FALSE(a.raum->saat());
}

TEST_F(NetzRaum, BrokerDerNichtAntwortetOderFehlt) {
    // One that takes the connection and never says a word, and a port on
    // which nobody listens.
    const int stumm = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in adr{};
    adr.sin_family = AF_INET;
    adr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t l = sizeof adr;
    ASSERT_EQ(bind(stumm, reinterpret_cast<sockaddr*>(&adr), sizeof adr), 0);
    ASSERT_EQ(listen(stumm, 8), 0);
    getsockname(stumm, reinterpret_cast<sockaddr*>(&adr), &l);
    const struct {
        std::string url;
        const char* satz;
    } faelle[] = {
        {"mqtt://127.0.0.1:" + std::to_string(ntohs(adr.sin_port)), "does not answer"},
        {"mqtt://127.0.0.1:" + std::to_string(Testbroker::freier_port()), "Connection refused"},
    };
    for (const auto& f : faelle) {
        Seite s;
        s.raum = oeffnen(s, "", f.url);
        const auto ende = Netzuhr::now() + std::chrono::seconds(10);
        while (s.raum->leitungsfehler().empty() && Netzuhr::now() < ende) {
            const auto vor = Netzuhr::now();
            s.raum->arbeiten(100);
            EXPECT_LT(Netzuhr::now() - vor, std::chrono::seconds(2));  // a net: no hang
        }
        EXPECT_NE(s.raum->leitungsfehler().find(f.satz), std::string::npos) << s.raum->leitungsfehler();
        // The room goes on trying, and names the same reason once.
        for (int i = 0; i < 12; ++i) s.raum->arbeiten(50);
        EXPECT_EQ(s.gemeldet_mit(f.satz), 1) << f.url;
        EXPECT_TRUE(s.raum->fehler().empty());
        EXPECT_FALSE(s.raum->verbunden());
    }
    close(stumm);
}

TEST_F(NetzRaum, TlsNurMitGeprueftemZertifikat) {
    Testbroker mit_tls;
    if (!mit_tls.mit_tls()) GTEST_SKIP() << "openssl is not installed";
    ASSERT_TRUE(mit_tls.starten()) << mit_tls.protokoll();
    Seite s;
    s.raum = oeffnen(s, "", "mqtts://127.0.0.1:" + std::to_string(mit_tls.tls_port));
    ASSERT_TRUE(bis([&] { return !s.raum->leitungsfehler().empty(); }, {&s}));
    EXPECT_NE(s.raum->leitungsfehler().find("TLS"), std::string::npos) << s.raum->leitungsfehler();
    EXPECT_FALSE(s.raum->verbunden());
    // The client refused the broker's certificate, not the other way round.
    EXPECT_TRUE(bis([&] { return mit_tls.protokoll().find("unknown ca") != std::string::npos; }, {&s}))
        << mit_tls.protokoll();
}

TEST_F(NetzRaum, NeustartAusDerDateiHoltAllesWieder) {
    ASSERT_NO_FATAL_FAILURE(zusammen());
    std::vector<Ereignis> von_a, von_b;
    for (uint8_t i = 0; i < 6; ++i) {
        Seite& von = i % 2 ? b : a;
        Seite& zu = i % 2 ? a : b;
        Ereignis e = zug(i, 11 - i);
        e.n = von.raum->senden(e);
        ASSERT_NE(e.n, 0u);
        (i % 2 ? von_b : von_a).push_back(e);
        ASSERT_TRUE(holen(zu, von.raum->sitz(), {&a, &b}));
    }
    ASSERT_TRUE(bis([&] { return b.raum->quittiert() == 3; }, {&a, &b}));
    const uint32_t saat = *b.raum->saat();
    const std::string code = a.raum->code();
    // b drops away without a word: a is told so.
    b.raum.reset();
    ASSERT_TRUE(bis([&] { return a.raum->gegenueber() == Gegenueber::weg; }, {&a}));
    // Meanwhile a picks, and the broker loses it: a sends it again until b has it.
    Ereignis verloren = zug(9, 9);
    verloren.n = a.raum->senden(verloren);
    ASSERT_EQ(verloren.n, 4u);
    a.raum->arbeiten(20);
    Roh(broker.url(), code).senden("a/e/4", "", true);
    // b starts again from its file: the same seat, the seed, and every
    // event of both seats, its own too, in order.
    b.raum = oeffnen(b, code);
    ASSERT_TRUE(bis([&] { return b.raum->aufgeholt() && b.raum->saat(); }, {&a, &b})) << b.raum->fehler();
    EXPECT_EQ(b.raum->sitz(), Sitz::b);
    EXPECT_EQ(*b.raum->saat(), saat);
    EXPECT_EQ(b.raum->senden(zug(0, 0)), 0u);  // not before its own are handed up
    for (const Ereignis& e : von_b) EXPECT_EQ(b.raum->naechstes(Sitz::b), e);
    for (const Ereignis& e : von_a) EXPECT_EQ(b.raum->naechstes(Sitz::a), e);
    EXPECT_EQ(holen(b, Sitz::a, {&a, &b}), verloren);
    EXPECT_FALSE(b.raum->naechstes(Sitz::a) || b.raum->naechstes(Sitz::b));
    ASSERT_TRUE(bis([&] { return a.raum->gegenueber() == Gegenueber::zurueck; }, {&a, &b}));
    // And goes on.
    EXPECT_EQ(b.raum->senden(zug(7, 7)), 4u);
    const auto e = holen(a, Sitz::b, {&a, &b});
    ASSERT_TRUE(e);
    EXPECT_EQ(e->n, 4u);
    EXPECT_EQ(a.raum->senden(zug(8, 8)), 5u);
    ASSERT_TRUE(holen(b, Sitz::a, {&a, &b}));
    EXPECT_TRUE(a.gemeldet.empty() && b.gemeldet.empty());
}

TEST_F(NetzRaum, ZweiProgrammeEinesRechnersNehmenJeEinenSitz) {
    // Both sides keep their seats in one folder, as two programs of one user do.
    Seite b2(a);
    a.raum = oeffnen(a);
    b2.raum = oeffnen(b2, a.raum->code());
    ASSERT_TRUE(bis([&] { return a.raum->saat() && b2.raum->saat(); }, {&a, &b2})) << b2.raum->fehler();
    EXPECT_EQ(b2.raum->sitz(), Sitz::b);
    const std::string code = a.raum->code(), sid_a = a.raum->sid(), sid_b = b2.raum->sid();
    EXPECT_NE(sid_a, sid_b);
    // A third one there takes neither seat, and finds the room full.
    Seite c(a);
    c.raum = oeffnen(c, code);
    ASSERT_TRUE(bis([&] { return !c.raum->fehler().empty(); }, {&a, &b2, &c}));
    EXPECT_NE(c.raum->fehler().find("is full"), std::string::npos) << c.raum->fehler();
    c.raum.reset();
    // Each side restarted takes its own seat again, whichever starts first.
    for (Seite* s : {&b2, &a}) {
        s->raum.reset();
        s->raum = oeffnen(*s, code);
        ASSERT_TRUE(bis([&] { return s->raum->aufgeholt() && s->raum->saat(); }, {&a, &b2})) << s->raum->fehler();
        EXPECT_EQ(s->raum->sid(), s == &a ? sid_a : sid_b);
    }
    ASSERT_EQ(a.raum->senden(zug(1, 2)), 1u);
    EXPECT_TRUE(holen(b2, Sitz::a, {&a, &b2}));
    EXPECT_TRUE(a.raum->fehler().empty() && b2.raum->fehler().empty());
    EXPECT_EQ(a.gemeldet_mit("cannot be reached"), 0);
}

TEST_F(NetzRaum, BrokerNeuGestartetMittenImAustausch) {
    ASSERT_NO_FATAL_FAILURE(zusammen());
    ASSERT_EQ(a.raum->senden(zug(1, 1)), 1u);
    ASSERT_TRUE(holen(b, Sitz::a, {&a, &b}));
    broker.anhalten();
    ASSERT_TRUE(bis([&] { return !a.raum->verbunden() && !b.raum->verbunden(); }, {&a, &b}));
    // Sent while the broker is away: it goes once the broker is back.
    ASSERT_EQ(a.raum->senden(zug(2, 2)), 2u);
    for (int i = 0; i < 5; ++i) a.raum->arbeiten(10), b.raum->arbeiten(10);
    ASSERT_TRUE(broker.starten());
    const auto e = holen(b, Sitz::a, {&a, &b});
    ASSERT_TRUE(e);
    EXPECT_EQ(e->spalte, 2);
    EXPECT_TRUE(bis([&] { return a.raum->quittiert() == 2; }, {&a, &b}));
    EXPECT_EQ(b.raum->senden(zug(3, 3)), 1u);
    EXPECT_TRUE(holen(a, Sitz::b, {&a, &b}));
    // Twice more: what the line says is said once, not at each loss.
    for (int mal = 0; mal < 2; ++mal) {
        broker.anhalten();
        ASSERT_TRUE(bis([&] { return !a.raum->verbunden(); }, {&a, &b}));
        ASSERT_TRUE(broker.starten());
        ASSERT_TRUE(bis([&] { return a.raum->verbunden(); }, {&a, &b}));
    }
    EXPECT_GE(a.gemeldet_mit("cannot be reached"), 1);
    std::set<std::string> einmal(a.gemeldet.begin(), a.gemeldet.end());
    EXPECT_EQ(einmal.size(), a.gemeldet.size());
}

TEST_F(NetzRaum, VerlassenRaeumtDenRaum) {
    ASSERT_NO_FATAL_FAILURE(zusammen());
    const std::string code = a.raum->code();
    ASSERT_EQ(a.raum->senden(zug(1, 1)), 1u);
    a.raum->verlassen();
    const auto e = holen(b, Sitz::a, {&a, &b});
    ASSERT_TRUE(e);
    const auto ende = holen(b, Sitz::a, {&a, &b});
    ASSERT_TRUE(ende);
    EXPECT_EQ(ende->art, Art::verlassen);
    ASSERT_TRUE(bis([&] { return a.raum->beendet() && b.raum->gegenueber() == Gegenueber::gegangen; }, {&a, &b}));
    EXPECT_TRUE(std::filesystem::is_empty(a.ordner));
    b.raum->verlassen();
    ASSERT_TRUE(bis([&] { return b.raum->beendet(); }, {&b}));
    EXPECT_TRUE(std::filesystem::is_empty(b.ordner));
    // The last to leave cleared it: nothing is left of the room to join.
    Seite spaet;
    spaet.raum = oeffnen(spaet, code);
    ASSERT_TRUE(bis([&] { return !spaet.raum->fehler().empty(); }, {&spaet}));
    EXPECT_NE(spaet.raum->fehler().find("there is no room"), std::string::npos) << spaet.raum->fehler();
}

}  // namespace
