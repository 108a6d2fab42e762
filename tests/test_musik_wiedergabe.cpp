// Song playback in machine time: loading, starting, repeating, stopping,
// and the game's pause.
#include <filesystem>
#include <string>

#include "musik.h"

namespace {

// Works in the directory of the temporary files, because songs are loaded by name from the current
// directory. Number 0 lasts one second; number 1 has the same 100 ticks at clock 10 and lasts ten.
// Number 5 has no file.
class Wiedergabe : public Musik {
protected:
    void SetUp() override {
        Musik::SetUp();
        // The current directory belongs to the whole process, so it is remembered here and
        // restored in TearDown for the tests that follow.
        vorher = std::filesystem::current_path();
        std::filesystem::current_path(std::filesystem::path(temp_datei("ZEL000.CMF", cmf_lied(eine_sekunde))).parent_path());
        temp_datei("ZEL001.CMF", cmf_lied(eine_sekunde, 10));
        std::filesystem::remove("ZEL005.CMF");
    }
    void TearDown() override {
        std::filesystem::current_path(vorher);
        Musik::TearDown();
    }

    // Compares only as many bytes as the file has; what an earlier song left behind them does not
    // count. The file must not be larger than the buffer.
    static bool geladen(const std::string& datei) { return std::memcmp(music, datei.data(), datei.size()) == 0; }

    std::filesystem::path vorher;
};

}  // namespace

TEST_F(Wiedergabe, DateienBis20000BytesLaden) {
    // One file fills the buffer to the last byte, the other is a single byte too long.
    std::string passt(sizeof music, 'p'), zu_gross(sizeof music + 1, 'g');
    temp_datei("PASST.CMF", passt);
    temp_datei("GROSS.CMF", zu_gross);
    EXPECT_EQ(cmfload("PASST.CMF"), 0);
    EXPECT_TRUE(geladen(passt));
    EXPECT_EQ(cmfload("GROSS.CMF"), 1);
    EXPECT_EQ(cmfload("FEHLT.CMF"), 1);
    EXPECT_TRUE(geladen(passt)) << "a refused file leaves the buffer as it was";
}

TEST_F(Wiedergabe, MusikAusLaedtOhneWartenOderStarten) {
    uint32_t t = uhr_ms();
    // With the music off the song is only loaded: songda 0 reports success, and cmfloop stays 0
    // because nothing was started.
    c_play(1);
    EXPECT_EQ(uhr_ms(), t);
    EXPECT_TRUE(geladen(cmf_lied(eine_sekunde, 10)));
    EXPECT_EQ(songda, 0);
    EXPECT_EQ(cmfloop, 0);
    EXPECT_EQ(cmf_status_lesen(), 0);

    soundon = 1;
    c_play(0);
    // Nothing was playing, so this is just the wait of 400 ms that goes with a start.
    EXPECT_EQ(uhr_ms(), t + 400);
    EXPECT_NE(cmf_status_lesen(), 0);
    EXPECT_EQ(cmfloop, 1);
}

// Also when the song before has just ended and waits for song_loop to
// repeat it: it must not come back.
TEST_F(Wiedergabe, KeineDateiHaeltAnUndBleibtStill) {
    soundon = 1;
    for (bool zu_ende : {false, true}) {
        for (uint8_t nummer : {12, 5}) {
            SCOPED_TRACE(testing::Message() << int(nummer) << (zu_ende ? ", the song before ended" : ""));
            c_play(0);
            if (zu_ende) bis_zum_ende();
            ASSERT_EQ(cmf_status_lesen() != 0, !zu_ende);
            ASSERT_EQ(cmfloop, 1);
            uint32_t t = uhr_ms();
            c_play(nummer);
            // Stopping a playing song costs 40 ms, which an ended one does not need. The 400 ms
            // pass even though no file is found.
            EXPECT_EQ(uhr_ms(), t + (zu_ende ? 0 : 40) + 400);
            EXPECT_EQ(cmf_status_lesen(), 0);
            EXPECT_EQ(songda, 1);
            EXPECT_EQ(cmfloop, 0);
            // The old song is still in the buffer and could be started again; it is the cleared
            // cmfloop that keeps song_loop from doing so.
            EXPECT_TRUE(geladen(cmf_lied(eine_sekunde)));
            song_loop();
            EXPECT_EQ(cmf_status_lesen(), 0);
        }
    }
}

TEST_F(Wiedergabe, SongLoopStartetNurEinBeendetesLiedNeu) {
    soundon = 1;
    c_play(0);
    delay(500);
    song_loop();
    // About 500 ms of the song are left. A restart by song_loop would have made it a full second
    // again.
    EXPECT_LE(bis_zum_ende(), 520u) << "the playing song was restarted";
    song_loop();
    EXPECT_NE(cmf_status_lesen(), 0);
    uint32_t ms = bis_zum_ende();
    EXPECT_GE(ms, 1000u);
    EXPECT_LE(ms, 1020u);

    // With the music off song_loop has to leave the ended song alone, although no call has stopped
    // the repeating.
    soundon = 0;
    song_loop();
    EXPECT_EQ(cmf_status_lesen(), 0);
}

TEST_F(Wiedergabe, NeustartWaehrendEsSpieltBeginntVonVorn) {
    soundon = 1;
    c_play(0);
    delay(600);
    uint32_t t = uhr_ms();
    c_play_s();
    // Starting over takes 20 ms, without the 400 ms that c_play waits.
    EXPECT_EQ(uhr_ms(), t + 20);
    uint32_t ms = bis_zum_ende();
    // Had the song merely gone on, only about 400 ms would be left after the 600 already played.
    EXPECT_GE(ms, 1000u);
    EXPECT_LE(ms, 1020u);
}

TEST_F(Wiedergabe, SongAusHaeltAnUndBeendetDieWiederholung) {
    soundon = 1;
    c_play(0);
    uint32_t t = uhr_ms();
    song_aus();
    EXPECT_EQ(uhr_ms(), t + 40);
    EXPECT_EQ(cmf_status_lesen(), 0);
    EXPECT_EQ(cmfloop, 0);
    song_loop();
    EXPECT_EQ(cmf_status_lesen(), 0);
    song_aus();
    // t is still the time before the first stop, so the second call has added nothing.
    EXPECT_EQ(uhr_ms(), t + 40) << "nothing to stop, no wait";
}

TEST_F(Wiedergabe, DeLayWartetSeineZeitMitUndOhneMusik) {
    soundon = 1;
    for (bool mit_musik : {false, true}) {
        // The ten-second song outlasts the 2300 ms waited here, so music is playing in each round.
        if (mit_musik) c_play(1);
        for (int16_t ms : {300, 2000, 0, -5}) {
            ASSERT_EQ(cmf_status_lesen() != 0, mit_musik);
            uint32_t t = uhr_ms();
            de_lay(ms);
            // A negative time counts as 0 and returns at once.
            EXPECT_EQ(uhr_ms(), t + uint32_t(std::max<int16_t>(ms, 0))) << ms << " music " << mit_musik;
        }
    }
}
