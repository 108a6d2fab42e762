// The game's boxes as the port knows them: where the game takes a click,
// and where a finger means one.
#include <gtest/gtest.h>

#include "game/zustand.h"
#include "wissen/bereiche.h"

namespace {

struct Fall {
    Schirm schirm;
    int16_t x, y;
    std::optional<Kasten> spiel, finger;
};

}  // namespace

TEST(Bereiche, WoDasSpielKlicksNimmtUndWoEinFingerSieMeint) {
    const Fall faelle[] = {
        // On a box: the game's click, and the finger's.
        {Schirm::menu, 31, 120, Kasten::gleich, Kasten::gleich},
        {Schirm::menu, 41, 127, Kasten::gleich, Kasten::gleich},
        {Schirm::menu, 36, 162, Kasten::los, Kasten::los},
        {Schirm::menu, 192, 179, Kasten::ende, Kasten::ende},
        // On a row's label, its edge, the panel's edge: only the finger's.
        {Schirm::menu, 120, 136, std::nullopt, Kasten::voll},
        {Schirm::menu, 24, 118, std::nullopt, Kasten::gleich},
        {Schirm::menu, 173, 182, std::nullopt, Kasten::staerke},
        {Schirm::menu, 300, 149, std::nullopt, Kasten::richtung},
        {Schirm::menu, 313, 160, std::nullopt, Kasten::ton},
        // Between the rows one row ends where the next begins.
        {Schirm::menu, 100, 130, std::nullopt, Kasten::gleich},
        {Schirm::menu, 100, 131, std::nullopt, Kasten::voll},
        // Outside the panels, and above and below the rows: nothing.
        {Schirm::menu, 174, 136, std::nullopt, std::nullopt},
        {Schirm::menu, 100, 117, std::nullopt, std::nullopt},
        {Schirm::menu, 250, 183, std::nullopt, std::nullopt},
        {Schirm::menu, 160, 40, std::nullopt, std::nullopt},
        // A question's buttons, and up to 5 pixels around them.
        {Schirm::dialog, 82, 128, Kasten::nein, Kasten::nein},
        {Schirm::dialog, 200, 139, Kasten::ja, Kasten::ja},
        {Schirm::dialog, 77, 123, std::nullopt, Kasten::nein},
        {Schirm::dialog, 205, 144, std::nullopt, Kasten::ja},
        {Schirm::dialog, 140, 133, std::nullopt, Kasten::nein},
        {Schirm::dialog, 142, 133, std::nullopt, Kasten::ja},
        {Schirm::dialog, 76, 133, std::nullopt, std::nullopt},
        {Schirm::dialog, 110, 145, std::nullopt, std::nullopt},
        {Schirm::dialog, 110, 122, std::nullopt, std::nullopt},
        // The abort area, with the pointer held at 310 and 191.
        {Schirm::game, 243, 181, Kasten::abbruch, Kasten::abbruch},
        {Schirm::game, 319, 199, Kasten::abbruch, Kasten::abbruch},
        {Schirm::game, 242, 190, std::nullopt, std::nullopt},
        // A box counts only on its own screen.
        {Schirm::game, 36, 162, std::nullopt, std::nullopt},
        {Schirm::busy, 36, 162, std::nullopt, std::nullopt},
        {Schirm::menu, 110, 133, std::nullopt, Kasten::voll},
        {Schirm::dialog, 36, 162, std::nullopt, std::nullopt},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(schirm_woerter[int(f.schirm)]) + " " + std::to_string(f.x) + "," + std::to_string(f.y));
        EXPECT_EQ(kasten_bei(f.schirm, f.x, f.y), f.spiel);
        EXPECT_EQ(kasten_fuer_finger(f.schirm, f.x, f.y), f.finger);
        // Where a box's click lands, the game takes it for that box.
        if (f.finger) {
            const Knopf p = kasten_punkt(*f.finger);
            EXPECT_EQ(kasten_bei(f.schirm, p.x, p.y), f.finger);
        }
    }
}

TEST(Bereiche, DieZellenDesBrettsWieDieSpielschleifeSieFindet) {
    EXPECT_FALSE(zelle_bei(3, 100));
    EXPECT_FALSE(zelle_bei(242, 100));
    EXPECT_FALSE(zelle_bei(100, 4));
    for (uint8_t c = 0; c < 12; ++c)
        for (uint8_t r = 0; r < 12; ++r) {
            const Knopf p = zelle_punkt({c, r});
            const auto z = zelle_bei(p.x, p.y);
            ASSERT_TRUE(z);
            EXPECT_EQ(z->spalte, c);
            EXPECT_EQ(z->zeile, r);
        }
    // The pointer is held at y 191 before the game looks: the bottom row
    // is found there too.
    EXPECT_EQ(zelle_bei(100, 199)->zeile, 11);
}
