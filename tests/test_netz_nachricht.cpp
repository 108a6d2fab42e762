// The room's messages as they come from the network: each kind read back
// as written, and what is not exactly one of them dropped with its reason.
#include <gtest/gtest.h>

#include "netz/nachricht.h"

namespace {

// Sends messages through the writer and back through nachricht_lesen, then feeds the reader topics
// and payloads that are each wrong in some way. A message is split over two strings: the topic
// names the kind, and for events also the seat and number, while the JSON payload holds the rest,
// so both must fit together. A refusal returns nothing and explains itself in grund. The seat data
// a player keeps make the same round trip through a text of their own.
const std::string sid = "0123456789abcdef";
// Well-formed hex of the lengths the reader wants, 64 digits for a 32-byte hash and 32 for a
// 16-byte secret; the refused rows cut, lengthen or replace them.
const std::string c64(64, 'a'), r32(32, 'b');
// A JSON object kept as text. It travels as a string inside the payload, so its quotes must
// survive being escaped and read back.
const std::string pruefung = "{\"feld1\":[[1,2],[3,4]],\"punkte\":[0,0,-10000]}";

Nachricht ereignis(Sitz s, Ereignis e) {
    Nachricht n;
    n.art = Nachricht::Art::ereignis;
    n.sitz = s;
    n.sid = sid;
    n.ereignis = std::move(e);
    return n;
}

TEST(NetzNachricht, JedeArtWirdGelesenWieGeschrieben) {
    std::vector<Nachricht> alle;
    Nachricht raum;
    raum.art = Nachricht::Art::raum;
    raum.sid = sid;
    raum.zusage[0] = 7;
    alle.push_back(raum);
    // A raum names no second player, as above, or gives both b_sid and its hash; the next test
    // refuses b_sid alone.
    raum.b_sid = "fedcba9876543210";
    raum.b_zusage[31] = 9;
    alle.push_back(raum);
    // One object serves several kinds, so later ones still carry earlier values such as zusage.
    // The writer has to leave those out, because the reader refuses fields that do not belong.
    Nachricht n;
    n.sid = sid;
    n.sitz = Sitz::b;
    n.art = Nachricht::Art::sitz;
    n.zusage[3] = 1;
    alle.push_back(n);
    n.art = Nachricht::Art::geheimnis;
    n.geheimnis[15] = 200;
    alle.push_back(n);
    n.art = Nachricht::Art::stand;
    for (Stand s : {Stand::da, Stand::weg, Stand::gegangen}) {
        n.stand = s;
        alle.push_back(n);
    }
    n.art = Nachricht::Art::quittung;
    n.bis = 17;
    alle.push_back(n);
    n.art = Nachricht::Art::marke;
    alle.push_back(n);
    alle.push_back(ereignis(Sitz::a, {Ereignis::Art::start, 1, 2, 1, 0, 0, pruefung}));
    alle.push_back(ereignis(Sitz::b, {Ereignis::Art::zug, 12, 0, 0, 11, 3, pruefung}));
    alle.push_back(ereignis(Sitz::a, {Ereignis::Art::abbruch, 99999, 0, 0, 0, 0, "{}"}));
    alle.push_back(ereignis(Sitz::b, {Ereignis::Art::aus_dem_takt, 5, 0, 0, 0, 0, "", "punkte", "[0,2]", "[0,4]"}));
    alle.push_back(ereignis(Sitz::a, {Ereignis::Art::verlassen, 6}));
    alle.push_back(ereignis(Sitz::a, {Ereignis::Art::ende, 7, 0, 0, 0, 0, pruefung}));
    for (const Nachricht& w : alle) {
        const std::string thema = nachricht_thema(w), inhalt = nachricht_inhalt(w);
        std::string grund;
        const auto g = nachricht_lesen(thema, inhalt, grund);
        ASSERT_TRUE(g) << thema << " " << inhalt << ": " << grund;
        EXPECT_EQ(nachricht_thema(*g), thema);
        EXPECT_EQ(nachricht_inhalt(*g), inhalt);
        // Comparing written texts alone would miss a field that the writer drops both times; for
        // events this direct comparison catches it.
        EXPECT_EQ(g->ereignis, w.ereignis);
    }
}

// The size limit comes before parsing, so 4100 blanks are reported as too large and not as a bad
// check. Numbers must be JSON integers: 3.0 and "3" are refused for a column, as are -1 and 12.
// The check text is parsed too and has a lower limit of its own: 2058 characters fail in a message
// well under 4 KiB. An event number with a leading zero is refused, which leaves one topic for
// each number.
TEST(NetzNachricht, WasNichtGenauPasstWirdVerworfen) {
    const std::string s = "\"sid\":\"" + sid + "\"";
    // Left without its closing brace, so that rows can break it with a comma, add a field or close
    // it properly.
    const std::string zug = "{" + s + ",\"art\":\"zug\",\"spalte\":3,\"zeile\":4,\"check\":\"{}\"";
    const struct {
        std::string thema, inhalt;
        const char* grund;
    } faelle[] = {
        {"a/e/1", "{" + s + ",\"art\":\"zug\",\"check\":\"" + std::string(4100, ' ') + "\"}", "larger than 4 KiB"},
        {"a/e/1", zug + ",", "no JSON object"},
        {"a/e/1", "[" + s + "]", "no JSON object"},
        {"a/e/1", "{\"sid\":1}", "lacks fields"},
        {"a/e/1", zug + ",\"extra\":1}", "should not have"},
        {"a/e/1", "{" + s + ",\"art\":\"zug\",\"spalte\":3,\"check\":\"{}\"}", "lacks fields"},
        {"a/e/1", "{" + s + ",\"art\":\"zug\",\"spalte\":12,\"zeile\":4,\"check\":\"{}\"}", "out of range"},
        {"a/e/1", "{" + s + ",\"art\":\"zug\",\"spalte\":-1,\"zeile\":4,\"check\":\"{}\"}", "out of range"},
        {"a/e/1", "{" + s + ",\"art\":\"zug\",\"spalte\":3.0,\"zeile\":4,\"check\":\"{}\"}", "out of range"},
        {"a/e/1", "{" + s + ",\"art\":\"zug\",\"spalte\":\"3\",\"zeile\":4,\"check\":\"{}\"}", "out of range"},
        {"a/e/1", "{" + s + ",\"art\":\"zug\",\"spalte\":3,\"zeile\":4,\"check\":\"[1]\"}", "out of range"},
        {"a/e/1", "{" + s + ",\"art\":\"zug\",\"spalte\":3,\"zeile\":4,\"check\":\"{\\\"x\\\":\"}", "out of range"},
        {"a/e/1", "{" + s + ",\"art\":\"zug\",\"spalte\":3,\"zeile\":4,\"check\":\"{\\\"x\\\":\\\"" +
                      std::string(2050, 'x') + "\\\"}\"}",
         "out of range"},
        {"a/e/1", "{" + s + ",\"art\":\"schach\"}", "out of range"},
        {"a/e/1", "{\"sid\":\"0123456789ABCDEF\",\"art\":\"verlassen\"}", "out of range"},
        {"a/e/1", "{\"sid\":\"0123456789abcde\",\"art\":\"verlassen\"}", "out of range"},
        {"b/e/1", "{" + s + ",\"art\":\"start\",\"menu0\":1,\"ri\":0,\"check\":\"{}\"}", "seat a only"},
        {"b/e/1", "{" + s + ",\"art\":\"ende\",\"check\":\"{}\"}", "seat a only"},
        {"a/e/1", "{" + s + ",\"art\":\"start\",\"menu0\":3,\"ri\":0,\"check\":\"{}\"}", "out of range"},
        {"a/e/1", "{" + s + ",\"art\":\"aus_dem_takt\",\"feld\":\"punkte\",\"hier\":\"\\u001b[2J\",\"dort\":\"\"}",
         "out of range"},
        {"a/e/1", "{" + s + ",\"art\":\"aus_dem_takt\",\"feld\":\"Punkte!\",\"hier\":\"1\",\"dort\":\"2\"}",
         "out of range"},
        {"a/e/0", zug + "}", "topic"},
        {"a/e/01", zug + "}", "topic"},
        {"a/e/100001", zug + "}", "topic"},
        {"a/e/x", zug + "}", "topic"},
        {"c/e/1", zug + "}", "topic"},
        {"a/sitz", "{" + s + ",\"c\":\"" + c64 + "\"}", "topic"},
        {"s/" + sid + "x", "{" + s + "}", "topic"},
        {"raum/x", "{" + s + ",\"c\":\"" + c64 + "\"}", "topic"},
        {"raum", "{" + s + ",\"c\":\"" + c64.substr(1) + "\"}", "out of range"},
        {"raum", "{" + s + ",\"c\":\"" + c64 + "\",\"b_sid\":\"" + sid + "\"}", "lacks fields"},
        {"b/sitz", "{" + s + ",\"c\":\"" + std::string(64, 'G') + "\"}", "out of range"},
        {"a/r", "{" + s + ",\"r\":\"" + r32 + "00\"}", "out of range"},
        {"a/da", "{" + s + ",\"stand\":\"hier\"}", "out of range"},
        {"a/q", "{" + s + ",\"bis\":100001}", "out of range"},
        {"s/" + sid, "{\"sid\":\"fedcba9876543210\"}", "out of range"},
        {"a/e/1", "{" + s + ",\"art\":\"zug\",\"spalte\":3,\"zeile\":4,\"check\":\"{}\",\"art\":\"\xff\"}",
         "no JSON object"},
    };
    for (const auto& f : faelle) {
        std::string grund;
        EXPECT_FALSE(nachricht_lesen(f.thema, f.inhalt, grund)) << f.thema << " " << f.inhalt.substr(0, 120);
        // Looks for a part of the reason, so a row refused on other grounds than the intended one
        // fails as well.
        EXPECT_NE(grund.find(f.grund), std::string::npos) << f.thema << " " << f.inhalt.substr(0, 120) << ": " << grund;
    }
    // An emptied topic (a room being cleared) is dropped without a word.
    std::string grund = "x";
    // grund starts as "x", so the reader itself must clear it; otherwise an old reason would seem
    // to belong to this message.
    EXPECT_FALSE(nachricht_lesen("a/e/1", "", grund));
    EXPECT_EQ(grund, "");
}

TEST(NetzNachricht, BehaltenerSitz) {
    Sitzdaten d{Sitz::b, sid, {}};
    // A byte above 127 followed by zeros: each must come back from the text unchanged, with the
    // high bit and leading zeros kept.
    d.geheimnis[0] = 0xfe;
    const auto g = sitzdaten_lesen(sitzdaten_text(d));
    ASSERT_TRUE(g);
    EXPECT_EQ(g->sitz, Sitz::b);
    EXPECT_EQ(g->sid, sid);
    EXPECT_EQ(g->geheimnis, d.geheimnis);
    // Damaged seat data must give an empty result: no text, no fields, an unknown seat with a
    // secret too short, and a missing secret.
    for (const char* kaputt : {"", "{}", "{\"sitz\":\"c\",\"sid\":\"0123456789abcdef\",\"r\":\"00\"}",
                               "{\"sitz\":\"a\",\"sid\":\"0123456789abcdef\"}"})
        EXPECT_FALSE(sitzdaten_lesen(kaputt)) << kaputt;
}

}  // namespace
