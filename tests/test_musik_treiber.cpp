// The game's calls to the FM driver: the search, the registers of each
// call, and which calls a song start makes. A recording driver stands in.
#include <cstring>
#include <vector>

#include "cmf_testlied.h"
#include "fm/fmtreiber.h"
#include "music/cmftreiber.h"
#include "music/zelsnd.h"
#include "pc/dos.h"
#include "testmaschine.h"

namespace {

// Plays the driver's code segment, in which cmfinit looks for the name. 0x110 bytes hold the five
// letters even at the shifted position 0x104.
uint8_t fremd_segment[0x110];
// Register sets of the calls in the order they came in. Each is copied before the answer goes into
// ax, so ax here is still the caller's argument.
std::vector<Regs> anrufe;
uint16_t antwort_reset = 0;

void fremder_treiber(Regs& r) {
    anrufe.push_back(r);
    // bx selects the function. Only 8, the reset, can be made to fail through antwort_reset; the
    // others answer 0.
    r.ax = r.bx == 8 ? antwort_reset : 0;
}

void fremd_installieren(uint8_t nr, const char* name = "FMDRV", uint16_t stelle = 0x103) {
    // Clears a name left at another position by an earlier installation, which could otherwise be
    // found in place of the new one.
    std::memset(fremd_segment, 0, sizeof fremd_segment);
    std::memcpy(fremd_segment + stelle, name, 5);
    setvect(nr, far_adresse(fremd_segment, sizeof fremd_segment), fremder_treiber);
}

std::vector<uint16_t> funktionen() {
    std::vector<uint16_t> f;
    for (const Regs& r : anrufe) f.push_back(r.bx);
    return f;
}

// The call log, the reset answer and the driver variables are globals that outlive a test, so they
// are put back around each one.
class Treiber : public Testmaschine {
protected:
    void SetUp() override {
        Testmaschine::SetUp();
        anrufe.clear();
        antwort_reset = 0;
        cmf_irq = 0;
    }
    void TearDown() override {
        cmfdriver_ok = 0;
        Testmaschine::TearDown();
    }
};

}  // namespace

TEST_F(Treiber, GefundenBeiJederNummerVon0x80Bis0xBF) {
    for (uint8_t nr : {0x80, 0x9C, 0xBF}) {
        fm_installieren(nr);
        EXPECT_EQ(cmfinit(), 1) << int(nr);
        EXPECT_EQ(cmf_irq, nr);
        // Without this the driver at 0x80 would still be there in the later rounds and be found
        // first.
        fm_entfernen();
    }
}

TEST_F(Treiber, ErsterTrefferGewinntUndWirdZurueckgesetzt) {
    // The higher number is installed first, so order of installation cannot explain the result.
    // The search runs upward, stops at 0x90 and makes a single call there, the reset.
    fm_installieren(0xA0);
    fremd_installieren(0x90);
    EXPECT_EQ(cmfinit(), 1);
    EXPECT_EQ(cmf_irq, 0x90);
    EXPECT_EQ(funktionen(), std::vector<uint16_t>{8});
}

TEST_F(Treiber, BeinaheTrefferSindKeinTreiber) {
    struct Fall {
        uint8_t nr;
        const char* name;
        uint16_t stelle;
    };
    // Each case misses by one thing: the case of the last letter, the position, the first letter,
    // or a number just below 0x80 or just above 0xBF.
    for (Fall f : {Fall{0x90, "FMDRv", 0x103}, Fall{0x90, "FMDRV", 0x104}, Fall{0x90, "XMDRV", 0x103},
                   Fall{0x7F, "FMDRV", 0x103}, Fall{0xC0, "FMDRV", 0x103}}) {
        // Removes the vector of the previous case, so that each near miss stands alone.
        dos_zuruecksetzen();
        fremd_installieren(f.nr, f.name, f.stelle);
        EXPECT_EQ(cmfinit(), 0) << int(f.nr) << " " << f.name << " " << f.stelle;
    }
    dos_zuruecksetzen();  // null vectors only
    EXPECT_EQ(cmfinit(), 0);
    EXPECT_TRUE(anrufe.empty());
}

TEST_F(Treiber, AbgelehnterResetIstKeinTreiber) {
    fremd_installieren(0x85);
    antwort_reset = 1;
    cmf_use();
    EXPECT_EQ(cmfdriver_ok, 0);
    // The reset is the only call: after a refusal the status byte is not registered.
    EXPECT_EQ(funktionen(), std::vector<uint16_t>{8});
}

TEST_F(Treiber, StatusbyteAngemeldetUndZurueckgezogen) {
    fremd_installieren(0x80);
    cmf_use();
    EXPECT_EQ(cmfdriver_ok, 1);
    ASSERT_EQ(funktionen(), (std::vector<uint16_t>{8, 1}));
    // Function 1 receives the address of the status byte as segment in dx and offset in ax.
    EXPECT_EQ(far_zeiger({anrufe[1].dx, anrufe[1].ax}, 1), &cmf_status);

    cmf_terminate();
    ASSERT_EQ(anrufe.size(), 3u);
    // The same function with a null address withdraws the status byte.
    EXPECT_EQ(anrufe[2].bx, 1);
    EXPECT_EQ(anrufe[2].dx, 0);
    EXPECT_EQ(anrufe[2].ax, 0);
}

TEST_F(Treiber, InstrumentzahlEntscheidetDenStart) {
    struct Fall {
        uint16_t c_itot;
        uint8_t ergebnis;
        std::vector<uint16_t> aufrufe;
    };
    fremd_installieren(0x80);
    ASSERT_EQ(cmfinit(), 1);
    FarPtr puffer = far_adresse(music, sizeof music);
    // Only the low byte of the count decides. 0 skips function 2, 127 is the highest accepted, and
    // from 128 the start fails after the clock has been set. 0x0100 has a low byte of 0 and
    // therefore behaves like 0.
    for (const Fall& f : {Fall{0, 1, {4, 6}}, Fall{127, 1, {4, 2, 6}}, Fall{128, 0, {4}}, Fall{255, 0, {4}},
                          Fall{0x0100, 1, {4, 6}}}) {
        std::string lied = cmf_lied(eine_sekunde, 100, f.c_itot);
        std::memcpy(music, lied.data(), lied.size());
        anrufe.clear();
        EXPECT_EQ(cmf_play_song(puffer), f.ergebnis) << f.c_itot;
        EXPECT_EQ(funktionen(), f.aufrufe) << f.c_itot;
        EXPECT_EQ(anrufe[0].ax, 11931);  // 1193180 / 100
        for (const Regs& r : anrufe) {
            if (r.bx == 2) {
                EXPECT_EQ(r.cx, f.c_itot);
                // The instruments follow the 40-byte header directly.
                EXPECT_EQ(r.ax, 40);
                EXPECT_EQ(r.dx, puffer.seg);
            }
            if (r.bx == 6) {
                // The music begins behind the instruments of 16 bytes each: for 127 of them at 40
                // + 2032 = 2072, for 0x0100 at 40 again.
                EXPECT_EQ(r.ax, 40 + 16 * (f.c_itot & 0xFF));
                EXPECT_EQ(r.dx, puffer.seg);
            }
        }
    }
}

TEST_F(Treiber, Taktteiler) {
    fremd_installieren(0x80);
    ASSERT_EQ(cmfinit(), 1);
    struct Fall {
        uint16_t hz, teiler;
    };
    // The quotient's low 16 bits: 1193180 / 18 = 66287, 1193180 / 1 = 0x1234DC.
    for (Fall f : {Fall{100, 11931}, Fall{18, 66287 & 0xFFFF}, Fall{1, 0x34DC}, Fall{65535, 18}}) {
        anrufe.clear();
        cmf_set_driverclock(f.hz);
        ASSERT_EQ(anrufe.size(), 1u);
        EXPECT_EQ(anrufe[0].bx, 4);
        EXPECT_EQ(anrufe[0].ax, f.teiler) << f.hz;
    }
}

TEST_F(Treiber, LiedOhneTaktStartetNicht) {
    fremd_installieren(0x80);
    ASSERT_EQ(cmfinit(), 1);
    // A clock of 0 would be a division by zero in the divider, so the song is refused before the
    // first driver call.
    std::string lied = cmf_lied(eine_sekunde, 0);
    std::memcpy(music, lied.data(), lied.size());
    anrufe.clear();
    EXPECT_EQ(cmf_play_song(far_adresse(music, sizeof music)), 0);
    EXPECT_TRUE(anrufe.empty());
}
