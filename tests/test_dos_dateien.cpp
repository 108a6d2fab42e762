// DOS file names: exact first, else a match without regard to case in the
// current directory, the first in sorted order.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "graphics/seiten.h"
#include "media/font.h"
#include "pc/dateien.h"
#include "testmaschine.h"

namespace {

namespace fs = std::filesystem;

// A fresh folder holding files that contain their own names; the test runs in it.
class DosDateien : public ::testing::Test {
protected:
    void SetUp() override {
        alt = fs::current_path();
        ordner = fs::path(temp_datei("dos", "")).parent_path() / "dos-namen";
        fs::remove_all(ordner);
        fs::create_directories(ordner / "sub");
        fs::current_path(ordner);
    }
    void TearDown() override { fs::current_path(alt); }
    static void anlegen(const std::string& name) { std::ofstream(name) << name; }
    static std::string inhalt(const char* name) {
        std::FILE* f = dos_oeffnen(name);
        if (!f) return "(none)";
        char puffer[64] = {};
        size_t n = std::fread(puffer, 1, sizeof puffer - 1, f);
        std::fclose(f);
        return std::string(puffer, n);
    }
    fs::path alt, ordner;
};

}  // namespace

TEST_F(DosDateien, ErstDerGenaueNameSonstDerErsteOhneGrossUndKlein) {
    for (const char* n : {"ZEL.000", "zel.000", "zel.001", "Zel.001", "c_z88.fnt", "sub/zel005.mcp", "ZEL000.CMFX",
                          "wex1.mcp"})
        anlegen(n);
    // Only regular files count: these would block the game or never end.
    mkfifo("WEX1.MCP", 0600);
    mkfifo("WEX2.MCP", 0600);
    fs::create_directory("ZEL001.CMF");
    const std::pair<const char*, const char*> faelle[] = {
        {"WEX1.MCP", "wex1.mcp"},        // a named pipe is no file; another case is
        {"WEX2.MCP", "(none)"},
        {"ZEL001.CMF", "(none)"},        // a folder
        {"ZEL.000", "ZEL.000"},          // exact, though another matches too
        {"ZEL.001", "Zel.001"},          // "Zel.001" sorts before "zel.001"
        {"C_Z88.FNT", "c_z88.fnt"},
        {"sub/ZEL005.MCP", "(none)"},    // a name with a folder is taken as it stands
        {"ZEL000.CMF", "(none)"},        // the whole name must match
        {"", "(none)"},
    };
    for (auto [name, datei] : faelle) EXPECT_EQ(inhalt(name), datei) << name;
}

TEST_F(DosDateien, DieLaderFindenKleingeschriebeneNamen) {
    std::string schrift(2048, '\0');
    schrift[8 * 'A'] = 1;
    std::ofstream("c_z88.fnt", std::ios::binary) << schrift;
    std::memset(zsatz, 0, sizeof zsatz);
    fontload("C_Z88.FNT");
    EXPECT_EQ(fntbit('A', 0, 0), 1);
}
