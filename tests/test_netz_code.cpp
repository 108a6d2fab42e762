// The room's code, its link, its topics and seals, the broker's address and
// the seed both sides make together.
#include <gtest/gtest.h>

#include <set>

#include "netz/leitung_mosquitto.h"
#include "netz/raumcode.h"
#include "netz/saat.h"
#include "netz/siegel.h"

namespace {

// Pins down what both sides of a room must compute alike, mostly through tables of inputs with
// exact outputs. One code feeds much of it: raumcode_neu makes it, raumcode_lesen brings a typed
// one to the same form, raum_link passes it on, raum_praefix hashes it into the topics and
// versiegeln uses it as key. The literal digests fix the byte layout, so a change to a hashed
// input shows here. The tests share no objects; one of them sets and removes an environment
// variable.
TEST(NetzCode, NeueCodesSindGruppiertUndNutzenAlleBits) {
    const std::string alphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
    std::set<std::string> codes;
    std::set<char> an_stelle[16];
    // With 3000 rounds a given character is missing from a given place with probability
    // (31/32)^3000, about e^-95, and 16 places of 5 bits make 80 bits, so the checks below do not
    // fail by chance.
    for (int i = 0; i < 3000; ++i) {
        const auto c = raumcode_neu();
        ASSERT_TRUE(c);
        ASSERT_EQ(c->size(), 19u);
        // p walks all 19 characters, s counts the 16 that are not dashes. Dashes sit at 4, 9 and
        // 14, so p = 5 belongs to an_stelle[4]; raising s at dashes too would overrun the array.
        for (size_t p = 0, s = 0; p < c->size(); ++p) {
            if (p % 5 == 4) {
                EXPECT_EQ((*c)[p], '-');
                continue;
            }
            EXPECT_NE(alphabet.find((*c)[p]), std::string::npos) << *c;
            an_stelle[s++].insert((*c)[p]);
        }
        EXPECT_EQ(raumcode_lesen(*c), c);
        codes.insert(*c);
    }
    EXPECT_EQ(codes.size(), 3000u);
    // Every place carries five random bits: each takes all 32 characters.
    for (const auto& s : an_stelle) EXPECT_EQ(s.size(), 32u);
}

TEST(NetzCode, GetippteCodes) {
    const struct {
        const char* getippt;
        const char* gelesen;  // nullptr: no code
    } faelle[] = {
        {"0123-4567-89AB-CDEF", "0123-4567-89AB-CDEF"},
        {"0123456789abcdef", "0123-4567-89AB-CDEF"},
        {" 0123 4567-89ab cdef ", "0123-4567-89AB-CDEF"},
        {"O1I3-L567-89AB-CDEF", "0113-1567-89AB-CDEF"},
        {"GHJK-MNPQ-RSTV-WXYZ", "GHJK-MNPQ-RSTV-WXYZ"},
        {"U123-4567-89AB-CDEF", nullptr},   // U is no character of the code
        {"0123-4567-89AB-CDE", nullptr},    // one too few
        {"0123-4567-89AB-CDEF0", nullptr},  // one too many
        {"0123_4567_89AB_CDEF", nullptr},
        {"0123-4567-89AB-CDE\xc3\xa9", nullptr},
        {"new", nullptr},
        {"", nullptr},
    };
    for (const auto& f : faelle) {
        const auto c = raumcode_lesen(f.getippt);
        if (f.gelesen) EXPECT_EQ(c, std::optional<std::string>(f.gelesen)) << f.getippt;
        else EXPECT_FALSE(c) << f.getippt;
    }
}

TEST(NetzCode, LinkFuerDieSeite) {
    // A page address without a query gets a question mark, one with a query an ampersand. Colon
    // and slash stay readable in the net value; a bare & from the broker's address would end it
    // early and start a parameter c.
    EXPECT_EQ(raum_link("https://example.org/zelmor/", "mqtts://broker.example.org:8883", "0123-4567-89AB-CDEF"),
              "https://example.org/zelmor/?net=mqtts://broker.example.org:8883&room=0123-4567-89AB-CDEF");
    // The broker's address is one value of the query, whatever it holds.
    EXPECT_EQ(raum_link("http://127.0.0.1:8000/?language=en", "mqtt://[::1]:1883/?a=b&c", "0123-4567-89AB-CDEF"),
              "http://127.0.0.1:8000/?language=en&net=mqtt://%5B::1%5D:1883/%3Fa%3Db%26c&room=0123-4567-89AB-CDEF");
}

TEST(NetzCode, ThemenUnterDemHashUndSiegelMitDemCode) {
    const std::string code = "0123-4567-89AB-CDEF";
    // SHA-256 of "zelmor room 0123-4567-89AB-CDEF", its first 16 bytes.
    EXPECT_EQ(raum_praefix(code), "zelmor/1/65f22032f1daac9e05642129ab5068dd/");
    const std::string thema = "zelmor/1/x/a/e/1", inhalt = "{\"sid\":\"1\"}";
    // HMAC-SHA256 keyed by the code over the topic, a zero byte and the payload.
    const std::string gesiegelt = versiegeln(code, thema, inhalt);
    EXPECT_EQ(gesiegelt, "ffb57f469d0fdbb02fab5d6b61abe4430564b13e49334e4e6d5b02f3390bf167" + inhalt);
    EXPECT_EQ(entsiegeln(code, thema, gesiegelt), std::optional<std::string_view>(inhalt));
    // An empty payload unseals to an empty text, which is not the same as the empty optional of a
    // refused seal.
    EXPECT_EQ(entsiegeln(code, thema, versiegeln(code, thema, "")), std::optional<std::string_view>(""));
    std::string gekippt = gesiegelt;
    // Swaps one hex digit for another, here the 5 at index 3 for a 0, so length and alphabet stay
    // right and comparing the tag has to refuse it.
    gekippt[3] = gekippt[3] == '0' ? '1' : '0';
    const struct {
        std::string code, thema, gesiegelt;
    } falsch[] = {
        {"0123-4567-89AB-CDEG", thema, gesiegelt},  // another room's code
        {code, "zelmor/1/x/a/e/2", gesiegelt},      // another topic
        {code, thema, gesiegelt + " "},             // another payload
        {code, thema, gekippt},                     // another tag
        {code, thema, inhalt},                      // none
        {code, thema, gesiegelt.substr(0, 63)},     // cut short
    };
    for (const auto& f : falsch) EXPECT_FALSE(entsiegeln(f.code, f.thema, f.gesiegelt)) << f.thema << " " << f.gesiegelt;
}

// A missing port becomes 1883 for mqtt and 8883 for mqtts, and wirt loses its IPv6 brackets. A
// written port must be digits from 1 to 65535; 65536 would wrap to 0 in 16 bits. A lone slash at
// the end passes, a path does not.
TEST(NetzCode, AdresseDesBrokers) {
    const struct {
        const char* url;
        const char* wirt;  // nullptr: refused
        uint16_t port;
        bool tls;
    } faelle[] = {
        {"mqtt://localhost", "localhost", 1883, false},
        {"mqtt://broker.example.org:1884", "broker.example.org", 1884, false},
        {"mqtts://broker.example.org", "broker.example.org", 8883, true},
        {"mqtts://10.0.0.2:443/", "10.0.0.2", 443, true},
        {"mqtt://[::1]:1883", "::1", 1883, false},
        {"mqtt://[fe80::1]", "fe80::1", 1883, false},
        {"ws://localhost:8083", nullptr, 0, false},
        {"mqtt://", nullptr, 0, false},
        {"mqtt://host:", nullptr, 0, false},
        {"mqtt://host:0", nullptr, 0, false},
        {"mqtt://host:65536", nullptr, 0, false},
        {"mqtt://host:12x", nullptr, 0, false},
        {"mqtt://user:pw@host", nullptr, 0, false},
        {"mqtt://host/zelmor", nullptr, 0, false},
        {"mqtt://ho st", nullptr, 0, false},
        {"mqtt://[::1", nullptr, 0, false},
        {"mqtt://[::1]x", nullptr, 0, false},
    };
    for (const auto& f : faelle) {
        std::string fehler;
        const auto a = adresse_lesen(f.url, fehler);
        if (!f.wirt) {
            EXPECT_FALSE(a) << f.url;
            EXPECT_FALSE(fehler.empty()) << f.url;
            continue;
        }
        ASSERT_TRUE(a) << f.url << ": " << fehler;
        EXPECT_EQ(a->wirt, f.wirt);
        EXPECT_EQ(a->port, f.port);
        EXPECT_EQ(a->tls, f.tls);
    }
}

// Setting the user name is enough to have an unencrypted link to another host refused; TLS or a
// loopback address is accepted with it.
TEST(NetzCode, PasswortNurVerschluesselt) {
    setenv("ZELMOR_NET_USER", "spieler", 1);
    std::string fehler;
    EXPECT_FALSE(leitung_mosquitto("mqtt://broker.example.org", fehler));
    EXPECT_NE(fehler.find("unencrypted"), std::string::npos) << fehler;
    EXPECT_TRUE(leitung_mosquitto("mqtts://broker.example.org", fehler));
    EXPECT_TRUE(leitung_mosquitto("mqtt://127.0.0.1:1883", fehler));
    // The checks above are EXPECTs, so this line is reached even when one fails. The last check
    // also needs the variable to be read anew at each call.
    unsetenv("ZELMOR_NET_USER");
    EXPECT_TRUE(leitung_mosquitto("mqtt://broker.example.org", fehler));
}

TEST(NetzCode, ZusageUndSaat) {
    Geheimnis a, b;
    for (int i = 0; i < 16; ++i) a[i] = uint8_t(i), b[i] = uint8_t(16 + i);
    // SHA-256 of the bytes 0..15, and the first 4 bytes of that of 0..31.
    const Zusage z = zusage(a);
    const uint8_t erwartet[] = {0xbe, 0x45, 0xcb, 0x26, 0x05, 0xbf, 0x36, 0xbe, 0xbd, 0xe6, 0x84,
                                0x84, 0x1a, 0x28, 0xf0, 0xfd, 0x43, 0xc6, 0x98, 0x50, 0xa3, 0xdc,
                                0xe5, 0xfe, 0xdb, 0xa6, 0x99, 0x28, 0xee, 0x3a, 0x89, 0x91};
    EXPECT_TRUE(std::equal(z.begin(), z.end(), erwartet));
    // The first digest byte becomes the highest: 63 0d cd 29 gives 0x630dcd29. Both sides must
    // pass the secrets in seat order, or their seeds differ.
    EXPECT_EQ(saat(a, b), 0x630dcd29u);
    // The order of the seats counts: a's number first.
    EXPECT_EQ(saat(b, a), 0xca3ef70du);
}

}  // namespace
