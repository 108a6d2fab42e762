// Archive records and run-length pictures.
#include <cstring>
#include <string>
#include <vector>

#include "graphics/palette.h"
#include "graphics/seiten.h"
#include "media/archiv.h"
#include "media/pcx.h"
#include "testmaschine.h"

using Dateien = Testmaschine;

namespace {

// An archive of n records; record r has palette bytes r and pixels r + 100.
std::string archiv(int n, size_t kuerzen = 0) {
    // The first byte holds the highest record number, not the count: 17 records give 16. Being a
    // single byte, it limits n to 1..256.
    std::string a(1, char(n - 1));
    for (int r = 0; r < n; ++r) {
        a += std::string(768, char(r));
        a += std::string(seite_bytes, char(r + 100));
    }
    // Cutting up to seite_bytes shortens just the last record's pixels; the first byte still
    // counts that record.
    a.resize(a.size() - kuerzen);
    return a;
}

// Marks both palettes and pages 0 to 5 with one value, so that a test can tell loaded bytes from
// untouched ones. The value must differ from what the test expects to be loaded.
void fuellen(uint8_t wert) {
    std::memset(farb, wert, 768);
    std::memset(nofarb, wert, 768);
    for (int n = 0; n <= 5; ++n) std::memset(seite(int8_t(n)), wert, seite_bytes);
}

}  // namespace

TEST_F(Dateien, SatznummernEndenBeimLetztenSatz) {
    struct Fall {
        int saetze, verlangt, bekommen;
    };
    // A request past the end falls back to the highest record: 255 of 17 gives 16, and 9 of a
    // single record gives 0.
    for (Fall f : {Fall{17, 255, 16}, Fall{17, 3, 3}, Fall{1, 0, 0}, Fall{1, 9, 0}}) {
        std::string pfad = temp_datei("A.000", archiv(f.saetze));
        fuellen(0xEE);
        EXPECT_EQ(load_res(uint8_t(f.verlangt), 3, pfad.c_str(), 1), 1);
        EXPECT_EQ(farb[767], f.bekommen);
        // First and last pixel together pin the record's offset: for record 16 both must be 116.
        EXPECT_EQ(kit3[0], f.bekommen + 100);
        EXPECT_EQ(kit3[63999], f.bekommen + 100);
        EXPECT_EQ(nofarb[0], 0xEE);
    }
}

TEST_F(Dateien, PalettenschalterUndZielseite) {
    std::string pfad = temp_datei("B.000", archiv(3));
    struct Fall {
        uint8_t kit;
        int seite;
    };
    // Page numbers above 5 land on page 0, as 6 and 200 show; 1 and 5 are taken as they are.
    for (Fall f : {Fall{0, 0}, Fall{6, 0}, Fall{200, 0}, Fall{5, 5}, Fall{1, 1}}) {
        fuellen(0xEE);
        load_res(2, f.kit, pfad.c_str(), 0);
        EXPECT_EQ(nofarb[10], 2);
        EXPECT_EQ(farb[10], 0xEE) << "farb stays as it was";
        for (int n = 0; n <= 5; ++n) EXPECT_EQ(seite(int8_t(n))[500], n == f.seite ? 102 : 0xEE) << int(f.kit);
    }
}

TEST_F(Dateien, FehlendesArchivAendertNichts) {
    fuellen(0xAB);
    EXPECT_EQ(load_res(0, 3, "GIBTESNICHT.001", 1), 0);
    EXPECT_EQ(kit3[0], 0xAB);
    EXPECT_EQ(farb[0], 0xAB);
    EXPECT_EQ(nofarb[0], 0xAB);
}

TEST_F(Dateien, AbgeschnittenerSatzFuelltNurWasDaIst) {
    // Record 1 keeps its whole palette and 64000 - 1000 = 63000 pixels, so 62999 is the last index
    // loaded and the tail keeps the filler. The load still returns 1.
    std::string pfad = temp_datei("C.000", archiv(2, 1000));
    fuellen(0xAB);
    EXPECT_EQ(load_res(1, 4, pfad.c_str(), 1), 1);
    EXPECT_EQ(farb[0], 1);
    EXPECT_EQ(kit4[62999], 101);
    EXPECT_EQ(kit4[63000], 0xAB);
    EXPECT_EQ(kit4[63999], 0xAB);
}

TEST(Entpacken, Lauflaengenregeln) {
    struct Fall {
        std::vector<uint8_t> strom;
        std::vector<uint8_t> anfang;
    };
    // A byte with both top bits set starts a run: its low six bits are the length, the next byte
    // the colour. Length 0 is no run, so 0xC0 stands for pixel 192 itself. In the second case 0xC5
    // is the colour of a run of one, not a new run, and 7 follows as a single pixel.
    const Fall faelle[] = {
        {{0xC0, 0x05}, {192, 5}},
        {{0xC1, 0xC5, 0x07}, {197, 7}},
        {{0xC3, 0x09, 0x00, 0x01}, {9, 9, 9, 0, 1}},
    };
    static uint8_t ziel[seite_bytes];
    for (const Fall& f : faelle) {
        std::memset(ziel, 0xEE, sizeof ziel);
        uint32_t n = pcx_entpacken(f.strom.data(), uint32_t(f.strom.size()), ziel);
        EXPECT_EQ(n, f.anfang.size());
        EXPECT_EQ(std::vector<uint8_t>(ziel, ziel + f.anfang.size()), f.anfang);
        EXPECT_EQ(ziel[f.anfang.size()], 0xEE) << "nothing beyond what the stream holds";
    }
    // 0xFF 0x00: 63 pixels of colour 0.
    std::memset(ziel, 0xEE, sizeof ziel);
    const uint8_t lauf[] = {0xFF, 0x00};
    EXPECT_EQ(pcx_entpacken(lauf, 2, ziel), 63u);
    EXPECT_EQ(ziel[62], 0);
    EXPECT_EQ(ziel[63], 0xEE);
}

TEST(Entpacken, LaufEndetBeimLetztenPunkt) {
    static uint8_t ziel[seite_bytes];
    std::vector<uint8_t> strom;
    // 63990 single pixels leave 10 places, so the first run of 63 is cut to 10 and the second adds
    // nothing. The return value counts pixels written, 64000, not the 64116 the stream describes.
    for (int i = 0; i < 63990; ++i) strom.push_back(1);
    strom.push_back(0xFF);
    strom.push_back(7);
    strom.push_back(0xFF);  // would be a further run
    strom.push_back(8);
    EXPECT_EQ(pcx_entpacken(strom.data(), uint32_t(strom.size()), ziel), uint32_t(seite_bytes));
    EXPECT_EQ(ziel[63989], 1);
    EXPECT_EQ(ziel[63990], 7);
    EXPECT_EQ(ziel[63999], 7);
}

TEST(Entpacken, LaeufeUeberDieZeilengrenzeWieLaeufeBisZumZeilenende) {
    static uint8_t a[seite_bytes], b[seite_bytes];
    // Row 0 ends with 5 pixels of 3 and row 1 starts with 5 more.
    std::vector<uint8_t> quer = {0xC0 | 63, 1}, getrennt = {0xC0 | 63, 1};
    for (int i = 0; i < 4; ++i) quer.insert(quer.end(), {0xC0 | 63, 1}), getrennt.insert(getrennt.end(), {0xC0 | 63, 1});
    // 5 x 63 = 315 pixels so far.
    quer.insert(quer.end(), {0xC0 | 10, 3});
    getrennt.insert(getrennt.end(), {0xC0 | 5, 3, 0xC0 | 5, 3});
    pcx_entpacken(quer.data(), uint32_t(quer.size()), a);
    pcx_entpacken(getrennt.data(), uint32_t(getrennt.size()), b);
    // The runs fill 325 bytes; the last five compared are zero in both, since static arrays start
    // out zeroed.
    EXPECT_EQ(std::memcmp(a, b, 330), 0);
    EXPECT_EQ(a[319], 3);
    EXPECT_EQ(a[324], 3);
}

namespace {

// Header of 128 bytes, stream, the byte 12, then 768 palette bytes: 897 bytes more than the
// stream.
std::string bilddatei(const std::vector<uint8_t>& strom, uint8_t palettenwert) {
    std::string d(128, '\0');
    d[0] = 10;
    d.append(strom.begin(), strom.end());
    d += char(12);
    for (int i = 0; i < 768; ++i) d += char(i == 0 ? palettenwert : i % 256);
    return d;
}

std::vector<uint8_t> voller_strom(uint8_t farbe) {
    std::vector<uint8_t> s;
    // 1280 runs of 50 make exactly 64000 pixels. Inside a run any colour works, even 0xD0, which
    // on its own would start a run.
    for (int n = 0; n < seite_bytes; n += 50) s.insert(s.end(), {uint8_t(0xC0 | 50), farbe});
    return s;
}

}  // namespace

TEST_F(Dateien, BildLaedtInDieZielseiteMitSeinerPalette) {
    std::string pfad = temp_datei("P.MCP", bilddatei(voller_strom(0xD0), 255));
    fuellen(0xAB);
    pcxload(5, 2, pfad.c_str(), 1);
    for (int i = 0; i < seite_bytes; ++i) ASSERT_EQ(kit2[i], 0xD0);
    // The load leaves sadr on the page that took the encoded bytes and zadr on the target page.
    EXPECT_EQ(sadr, kad5);
    EXPECT_EQ(zadr, kad2);
    // v x 63 / 255, rounded down.
    struct Fall {
        int index, wert;
    };
    EXPECT_EQ(farb[0], 63);
    for (Fall f : {Fall{254, 62}, Fall{192, 47}, Fall{128, 31}, Fall{64, 15}, Fall{5, 1}, Fall{4, 0}})
        EXPECT_EQ(farb[f.index], f.wert) << f.index;
    EXPECT_EQ(kit3[0], 0xAB);

    fuellen(0xAB);
    pcxload(5, 0, pfad.c_str(), 0);
    EXPECT_EQ(screenadr[777], 0xD0);
    EXPECT_EQ(farb[100], 0xAB);
}

TEST_F(Dateien, BilderAusserhalbDerGrenzenWerdenAbgelehnt) {
    std::vector<uint8_t> riesig(64001, 1);
    const std::string faelle[] = {
        std::string(896, '\0'),           // nothing encoded at all
        bilddatei(riesig, 0).substr(0),   // encoded part above a page
    };
    for (const std::string& inhalt : faelle) {
        std::string pfad = temp_datei("R.MCP", inhalt);
        fuellen(0xAB);
        pcxload(5, 1, pfad.c_str(), 1);
        EXPECT_EQ(kit1[0], 0xAB);
        // Page 5 must be untouched too: the size is refused before any encoded byte reaches the
        // scratch page.
        EXPECT_EQ(kit5[0], 0xAB);
        EXPECT_EQ(farb[0], 0xAB);
    }
    fuellen(0xAB);
    pcxload(5, 1, "FEHLT.MCP", 1);
    EXPECT_EQ(kit1[0], 0xAB);
}

TEST_F(Dateien, KurzerStromErgibtNurWasDieDateiHat) {
    std::string pfad = temp_datei("K.MCP", bilddatei({0xC0 | 20, 9}, 0));
    fuellen(0xAB);
    // Has to follow fuellen, which overwrites page 5 as well. Decoding past the file's three bytes
    // would turn these into runs of colour 0xC5 from kit1[21] on.
    std::memset(kit5, 0xC5, seite_bytes);  // stale bytes in the scratch page
    pcxload(5, 1, pfad.c_str(), 0);
    EXPECT_EQ(kit1[19], 9);
    EXPECT_EQ(kit1[20], 12) << "the separator byte is the file's";
    EXPECT_EQ(kit1[21], 0xAB);
    EXPECT_EQ(kit1[63999], 0xAB);
}
