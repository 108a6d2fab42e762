// The data set as the game reads it: every file through the game's own
// loaders, the palette plan, and the files the build wrote.
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <optional>
#include <set>
#include <fstream>
#include <iterator>

#include "test_daten.h"

#include "common/glyphen.h"
#include "graphics/palette.h"
#include "graphics/seiten.h"
#include "media/archiv.h"
#include "media/font.h"
#include "media/pcx.h"
#include "testmaschine.h"
#include "tools/farben.h"
#include "tools/pcx_schreiben.h"

// Draws an edition's data set on the first request and keeps it for the rest of the run, so later
// calls and the tests share one copy and may hold references into it. The slot is found by
// comparing addresses: `t` has to be an element of `ausgaben` itself, as a copy with equal
// contents would not be found.
const Datensatz& datensatz(const Texte& t) {
    static std::optional<Datensatz> d[std::size(ausgaben)];
    const size_t i = size_t(std::find(std::begin(ausgaben), std::end(ausgaben), &t) - std::begin(ausgaben));
    if (!d[i]) d[i] = datensatz_malen(t);
    return *d[i];
}
const Datensatz& datensatz() { return datensatz(texte_de); }

// An empty name gives the edition's folder itself, which the directory listing below relies on.
std::string daten_pfad(const Texte& t, const std::string& name) {
    return (std::filesystem::path(ZELMOR_DATEN_DIR) / t.ordner / name).string();
}
std::string daten_pfad(const std::string& name) { return daten_pfad(texte_de, name); }

// The plain sum of red, green and blue, unweighted. It is added up as int, so it does not wrap at
// 255.
int helligkeit(const std::array<uint8_t, 768>& palette, uint8_t i) {
    return palette[3 * i] + palette[3 * i + 1] + palette[3 * i + 2];
}

namespace {

using Daten = Testmaschine;

// A file that cannot be opened gives an empty vector, so it shows up as a failed size or content
// check in the test that asked for it.
std::vector<uint8_t> lesen(const std::string& pfad) {
    std::ifstream f(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

bool seite_gleich(const uint8_t* seite, const Bild& b) {
    return std::memcmp(seite, b.pix.data(), seite_bytes) == 0;
}

// `farb` is the palette the loaders fill: 256 colours of three bytes each.
bool farben_gleich(const std::array<uint8_t, 768>& p) { return std::memcmp(farb, p.data(), 768) == 0; }

}  // namespace

TEST(DatenSatz, GebauteDateienSindWasDerGeneratorMacht) {
    // The build ran the generator as a program of its own: the same bytes
    // from a second run here show that nothing depends on the run.
    for (const Texte* t : ausgaben)
        for (const Datei& f : dateien(datensatz(*t))) {
            SCOPED_TRACE(std::string(t->ordner) + "/" + f.name);
            // Compared inside EXPECT_TRUE, so a mismatch reports the file named by the trace and
            // not its bytes.
            EXPECT_TRUE(lesen(daten_pfad(*t, f.name)) == f.daten);
        }
}

// The German set is the game's own and stays as it was to the byte; the
// English one has the same files, its songs the very same.
TEST(DatenSatz, DeutscherSatzWieEhUndEnglischerMitDenselbenDateien) {
    // Hides the generator's `Datei` within this test; here it is a name with its expected length
    // and CRC-32.
    struct Datei {
        const char* name;
        size_t laenge;
        uint32_t crc;
    };
    const Datei deutsch[] = {
        {"C_Z88.FNT", 2048, 0x96fab758u},   {"WEX0.MCP", 6541, 0xdbf6b431u},
        {"WEX1.MCP", 7462, 0x5e5d84b2u},    {"WEX2.MCP", 6686, 0x1e3eef7eu},
        {"ZEL.000", 1101057, 0xa00a8c1bu},  {"ZEL.001", 323841, 0x330080c1u},
        {"ZEL000.CMF", 6471, 0x4f5e6fe3u},  {"ZEL001.CMF", 9193, 0xb2979627u},
        {"ZEL001A.MCP", 18054, 0x3aeaa9ecu}, {"ZEL003.MCP", 10256, 0x44c016b4u},
        {"ZEL004.MCP", 20229, 0x0dd14173u}, {"ZEL005.MCP", 9829, 0x248e1337u},
    };
    std::set<std::string> namen[2];
    for (const Datei& d : deutsch) {
        SCOPED_TRACE(d.name);
        const std::vector<uint8_t> de = lesen(daten_pfad(d.name)), en = lesen(daten_pfad(texte_en, d.name));
        EXPECT_EQ(de.size(), d.laenge);
        EXPECT_EQ(crc32(0, de.data(), uInt(de.size())), d.crc);
        EXPECT_FALSE(en.empty());
        // Only the songs must match across the languages; of the other English files it is enough
        // here that they are not empty.
        if (std::string(d.name).ends_with(".CMF")) {
            EXPECT_TRUE(de == en) << "the same songs";
        }
    }
    for (int i = 0; i < 2; ++i)
        for (const auto& e : std::filesystem::directory_iterator(daten_pfad(*ausgaben[i], "")))
            if (e.is_regular_file() && e.path().filename() != ".fertig") namen[i].insert(e.path().filename());
    // The loop above has found each of the twelve names with its full length, so an equal count
    // means the folder holds no further file.
    EXPECT_EQ(namen[0].size(), std::size(deutsch));
    EXPECT_EQ(namen[0], namen[1]);
}

TEST_F(Daten, ArchivsaetzeLadenWieGezeichnet) {
    struct Archiv {
        const char* name;
        const std::vector<Bild>& saetze;
        int hoechster;
    };
    for (const Archiv& a : {Archiv{"ZEL.000", datensatz().zel000, 16}, Archiv{"ZEL.001", datensatz().zel001, 4}}) {
        SCOPED_TRACE(a.name);
        const std::string pfad = daten_pfad(a.name);
        // `hoechster` is a record number counted from 0, so there is one record more than it says.
        // For ZEL.000 that is 1 + 17 * 64768 = 1101057 bytes.
        EXPECT_EQ(lesen(pfad).size(), 1 + size_t(a.hoechster + 1) * archiv_satz);
        for (int r = 0; r <= a.hoechster; ++r) {
            // Overwrites the previous record, so a byte the loader leaves out cannot pass as
            // drawn.
            std::memset(kit3, 0xEE, seite_bytes);
            ASSERT_EQ(load_res(uint8_t(r), 3, pfad.c_str(), 1), 1);
            EXPECT_TRUE(seite_gleich(kit3, a.saetze[size_t(r)])) << "record " << r;
            EXPECT_TRUE(farben_gleich(a.saetze[size_t(r)].farben)) << "record " << r;
        }
        load_res(255, 3, pfad.c_str(), 1);  // past the end: the highest record
        EXPECT_TRUE(seite_gleich(kit3, a.saetze.back()));
    }
}

TEST_F(Daten, BilddateienPassenAufDieSeiteUndErgebenIhreBilder) {
    for (const Bilddatei& m : datensatz().mcp) {
        SCOPED_TRACE(m.name);
        const std::vector<uint8_t> datei = lesen(daten_pfad(m.name));
        // Also keeps the unsigned subtraction below from wrapping and the header copy within the
        // file.
        ASSERT_GT(datei.size(), 896u);
        // 896 is the 128-byte PCX header plus the 768-byte palette at the end. The marker byte
        // before the palette stays in the count: WEX0.MCP with 6541 bytes leaves 5645.
        EXPECT_LE(datei.size() - 896, pcx_strom_grenze);
        PCX kopf;
        std::memcpy(&kopf, datei.data(), sizeof kopf);
        EXPECT_EQ(kopf.her, 10);
        EXPECT_EQ(kopf.ver, 5);
        EXPECT_EQ(kopf.cod, 1);
        EXPECT_EQ(kopf.bit, 8);
        // Both corners belong to the picture, hence the + 1: 0 to 319 are 320 columns.
        EXPECT_EQ(kopf.xmax - kopf.xmin + 1, 320);
        EXPECT_EQ(kopf.ymax - kopf.ymin + 1, 200);
        EXPECT_EQ(kopf.colorebene, 1);
        EXPECT_EQ(kopf.bytezeile, 320);
        EXPECT_EQ(datei[datei.size() - 769], 12) << "palette marker";
        std::memset(kit3, 0xEE, seite_bytes);
        std::memset(farb, 0xEE, 768);
        pcxload(5, 3, daten_pfad(m.name).c_str(), 1);
        EXPECT_TRUE(seite_gleich(kit3, m.bild));
        // The 8-bit palette converts back to the very DAC levels it was drawn with.
        EXPECT_TRUE(farben_gleich(m.bild.farben));
    }
}

TEST(DatenSatz, AchtBitStufenSindDieKleinstenDieZurueckfuehren) {
    for (int v = 0; v < 64; ++v) {
        const int w = auf_8bit(uint8_t(v));
        // Integer division rounds down, so several 8-bit values fall on one level and the smallest
        // is wanted. Level 1 needs 5: 5 * 63 / 255 is 1, while 4 * 63 / 255 is still 0.
        EXPECT_EQ(w * 63 / 255, v);
        // Zero has no smaller value to try, and -63 / 255 rounds towards zero to 0, which is not
        // below level 0.
        EXPECT_TRUE(w == 0 || (w - 1) * 63 / 255 < v) << v;
    }
}

TEST_F(Daten, SchriftLaedtWieEntworfen) {
    std::memset(zsatz, 0, sizeof zsatz);
    fontload(daten_pfad("C_Z88.FNT").c_str());
    EXPECT_EQ(std::memcmp(zsatz, glyphen, 2048), 0);
    EXPECT_EQ(fntbit('I', 0, 1), 1);  // "I" starts with .###.
    EXPECT_EQ(fntbit('I', 0, 0), 0);
}

TEST(DatenSatz, GeteilteFarbenSindUeberallGleich) {
    // Frame, sprites, dialog and results are shown with a board background's
    // palette or the menu's; their colours 160..255 must not change with it.
    const Datensatz& d = datensatz();
    std::vector<const std::array<uint8_t, 768>*> paletten;
    // Records 9 to 15 are left out: their palettes are not held to the shared colours.
    for (int r : {0, 1, 2, 3, 4, 5, 6, 7, 8, 16}) paletten.push_back(&d.zel000[size_t(r)].farben);
    for (const Bild& b : d.zel001) paletten.push_back(&b.farben);
    for (const Bilddatei& m : d.mcp) paletten.push_back(&m.bild.farben);
    const auto& erste = *paletten.front();
    for (const auto* p : paletten) {
        for (int i = 0; i < 3; ++i) EXPECT_EQ((*p)[i], 0) << "colour 0 is black";
        // Stops at the first difference, as one changed palette could otherwise report up to 288
        // entries.
        for (int i = 3 * 160; i < 768; ++i) ASSERT_EQ((*p)[size_t(i)], erste[size_t(i)]) << "entry " << i / 3;
        for (int g = 1; g < 16; ++g) {
            // Strictly brighter at each step, starting from black at 0, so no two of the colours 0
            // to 15 are equally bright.
            EXPECT_GT(helligkeit(*p, uint8_t(g)), helligkeit(*p, uint8_t(g - 1)));
            EXPECT_EQ((*p)[3 * g], (*p)[3 * g + 2]) << "grey " << g;
        }
    }
}
