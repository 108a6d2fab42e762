// The rules pictures a host's help shows: the title and the rules as the
// intro loads them (their pixels, and the title's palette for both), in
// either edition; nothing past them, nothing without the data set.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "graphics/palette.h"
#include "graphics/seiten.h"
#include "media/pcx.h"
#include "test_daten.h"
#include "wissen/kunde.h"

TEST(Regelbilder, WieDerVorspannSieLaedt) {
    const auto vorher = std::filesystem::current_path();
    const Spielkunde kunde = spielkunde_des_spiels();
    static Regelbild bild;
    for (const Texte* t : {&texte_de, &texte_en}) {
        SCOPED_TRACE(t->ordner);
        std::filesystem::current_path(std::filesystem::path(daten_pfad(*t, "ZEL003.MCP")).parent_path());
        pcxload(5, 1, "ZEL003.MCP", 1);
        pcxload(5, 2, "ZEL004.MCP", 0);
        for (int n : {0, 1}) {
            ASSERT_TRUE(kunde.regelbild(n, bild)) << n;
            EXPECT_EQ(std::memcmp(bild.punkte, seite(int8_t(n + 1)), seite_bytes), 0) << n;
            EXPECT_EQ(std::memcmp(bild.farben, farb, sizeof farb), 0) << n;
        }
        EXPECT_FALSE(kunde.regelbild(2, bild));
        EXPECT_FALSE(kunde.regelbild(-1, bild));
    }
    // The two editions' rules differ.
    Regelbild de;
    std::filesystem::current_path(std::filesystem::path(daten_pfad(texte_de, "ZEL004.MCP")).parent_path());
    ASSERT_TRUE(kunde.regelbild(1, de));
    EXPECT_NE(std::memcmp(de.punkte, bild.punkte, seite_bytes), 0);
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    EXPECT_FALSE(kunde.regelbild(0, bild));
    std::filesystem::current_path(vorher);
}
