// The FM driver stand-in: how long songs play, which songs it refuses, the
// status byte, the events it hands the player, and the rendered sound.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "fm/cmfstrom.h"
#include "fm/fmspieler.h"
#include "host/maschine.h"
#include "musik.h"

namespace {

// Overwrites a header word in place, low byte first. The string must already reach pos + 1, since
// nothing is appended.
void wort(std::string& d, size_t pos, uint16_t w) {
    d[pos] = char(w & 0xFF);
    d[pos + 1] = char(w >> 8);
}

}  // namespace

TEST_F(Musik, LiederSpielenIhreLaenge) {
    struct Fall {
        const char* name;
        std::vector<uint8_t> musik;
        uint16_t clock;
        bool am_pufferende;  // the music block ends with the buffer
        uint32_t ms;
    };
    // Delays count clock ticks, so a length is the sum of the delays divided by the clock. Two
    // delays of 0x32 make 100 ticks, 1000 ms at clock 100. The two-byte delay 0x81 0x48 is 1 * 128
    // + 72 = 200 ticks, 2000 ms.
    const Fall faelle[] = {
        {"note-offs 0x8n", eine_sekunde, 100, false, 1000},
        {"clock 50", eine_sekunde, 50, false, 2000},
        {"meta and sysex events",
         {0x00, 0xC0, 0x00, 0x00, 0x90, 0x3C, 0x7F, 0x00, 0xFF, 0x01, 0x03, 'a', 'b', 'c', 0x32, 0xFF, 0x51, 0x03,
          0x07, 0xA1, 0x20, 0x00, 0xF0, 0x03, 0x7E, 0x01, 0xF7, 0x32, 0x90, 0x3C, 0x00, 0x00, 0xFF, 0x2F, 0x00},
         100, false, 1000},
        // One data byte, then the note-off of the note it pressed.
        {"channel pressure 0xDn",
         {0x00, 0xC0, 0x00, 0x00, 0x90, 0x3C, 0x7F, 0x00, 0xD0, 0x40, 0x64, 0x80, 0x3C, 0x00, 0x00, 0xFF, 0x2F, 0x00},
         100, false, 1000},
        {"two-byte delay", {0x00, 0xC0, 0x00, 0x00, 0x90, 0x3C, 0x7F, 0x81, 0x48, 0x80, 0x3C, 0x00, 0x00, 0xFF, 0x2F, 0x00},
         100, false, 2000},
        {"cut off by the buffer's end", {0x00, 0xC0, 0x00, 0x00, 0x90, 0x3C, 0x7F, 0x64, 0x80, 0x3C}, 100, true, 1000},
    };
    for (const Fall& f : faelle) {
        std::string lied = cmf_lied(f.musik, f.clock);
        if (f.am_pufferende) {
            // The word at 8 is the offset of the music block. It is chosen so that the last event
            // byte is also the last byte of the buffer, with no end event after it.
            wort(lied, 8, uint16_t(sizeof music - f.musik.size()));
            std::memcpy(music + sizeof music - f.musik.size(), f.musik.data(), f.musik.size());
            // Keeps the 40-byte header and one 16-byte instrument. The string no longer carries a
            // music block of its own, so the notes can only come from the end of the buffer.
            lied.resize(40 + 16);
        }
        ASSERT_EQ(spielen(lied), 1) << f.name;
        EXPECT_NE(cmf_status_lesen(), 0) << f.name;
        uint32_t ms = bis_zum_ende();
        EXPECT_GE(ms, f.ms) << f.name;
        EXPECT_LE(ms, f.ms + 20) << f.name;
    }
}

TEST_F(Musik, LiederAusserhalbDesPuffersWerdenAbgelehnt) {
    struct Fall {
        const char* name;
        // Byte offset of the header word to overwrite: 6 for the instruments, 8 for the music
        // block, 12 for the clock.
        size_t feld;
        uint16_t wert;
        uint8_t ergebnis;
    };
    const uint16_t ende = sizeof music;
    // An instrument takes 16 bytes, so one at ende - 16 just fits and one at ende - 15 sticks out
    // by a byte. A music block at ende has not even its first byte inside.
    for (Fall f : {Fall{"music block at the end", 8, ende, 0}, Fall{"music block far out", 8, 0xFFFF, 0},
                   Fall{"last instrument one byte out", 6, uint16_t(ende - 15), 0},
                   Fall{"last instrument at the end", 6, uint16_t(ende - 16), 1}, Fall{"no clock", 12, 0, 0}}) {
        std::string lied = cmf_lied(eine_sekunde);
        wort(lied, f.feld, f.wert);
        EXPECT_EQ(spielen(lied), f.ergebnis) << f.name;
        EXPECT_EQ(cmf_status_lesen() != 0, f.ergebnis == 1) << f.name;
        // An accepted song would otherwise still be playing, and a start during a playing song is
        // refused whatever its header says.
        cmf_stop();
    }
}

TEST_F(Musik, StatusbyteVomStartBisZumHalt) {
    ASSERT_EQ(spielen(cmf_lied(eine_sekunde)), 1);
    delay(300);
    EXPECT_NE(cmf_status_lesen(), 0);
    EXPECT_EQ(spielen(cmf_lied(eine_sekunde)), 0) << "a second song while one plays";
    EXPECT_EQ(cmf_stop(), 0);
    EXPECT_EQ(cmf_status_lesen(), 0);
    EXPECT_EQ(cmf_reset(), 0);
    EXPECT_EQ(spielen(cmf_lied(eine_sekunde)), 1);
    EXPECT_LE(bis_zum_ende(), 1020u);
}

TEST(CmfStrom, NoteOffsWerdenTransponierteNoteOns) {
    // 0x8n with running status, as a note-on of velocity 0 of the same note.
    const std::vector<uint8_t> ein = {0x00, 0x90, 0x3C, 0x7F, 0x00, 0x3E, 0x7F, 0x05, 0x81,
                                      0x3C, 0x40, 0x00, 0x3E, 0x40, 0x00, 0xFF, 0x2F, 0x00};
    struct Fall {
        int16_t um;
        uint8_t erste, zweite;
    };
    // The transposed note is held within 0 to 127: 0x3C + 5 is 0x41, 60 - 100 ends at 0 and 60 +
    // 100 at 127.
    for (Fall f : {Fall{0, 0x3C, 0x3E}, Fall{5, 0x41, 0x43}, Fall{-100, 0, 0}, Fall{100, 127, 127}}) {
        std::vector<uint8_t> aus = cmf_strom(ein.data(), ein.size(), f.um);
        // Running status is written out, so each note event carries its own status byte. The
        // channel and the delay of 5 stay, the release velocity 0x40 becomes 0, and the end event
        // loses its length byte.
        const std::vector<uint8_t> erwartet = {0x00, 0x90, f.erste, 0x7F, 0x00, 0x90, f.zweite, 0x7F, 0x05, 0x91,
                                               f.erste, 0x00, 0x00, 0x91, f.zweite, 0x00, 0x00, 0xFF, 0x2F};
        // The comparison starts behind the first 48 bytes; a shorter result would make begin() +
        // 48 an invalid iterator.
        ASSERT_GE(aus.size(), 48u);
        EXPECT_EQ(std::vector<uint8_t>(aus.begin() + 48, aus.end()), erwartet) << f.um;
    }
}

TEST(MusikWav, GerechnetesLiedIstSofortZuHoeren) {
    std::string pfad = temp_datei("lied.wav", "");
    Optionen o;
    o.headless = true;
    o.wav = pfad;
    // This test has no fixture, so it starts and ends the run itself in order to choose the
    // options.
    testlauf_starten(o);
    cmf_use();
    std::string lied = cmf_lied(eine_sekunde);
    std::memcpy(music, lied.data(), lied.size());
    ASSERT_EQ(cmf_play_song(far_adresse(music, sizeof music)), 1);
    // One second of song and half a second after it; both belong in the recording.
    delay(1500);
    song_aus();
    cmf_terminate();
    cmfdriver_ok = 0;
    // The run ends before the file is opened, so what is read below is the finished recording.
    testlauf_beenden();

    std::ifstream f(pfad, std::ios::binary);
    std::vector<char> wav((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    ASSERT_GT(wav.size(), 44u);
    EXPECT_EQ(std::string(wav.data(), 4), "RIFF");
    uint32_t daten;
    // The data size is the 32-bit field at offset 40 of the 44-byte header, and it must cover
    // exactly the rest of the file.
    std::memcpy(&daten, wav.data() + 40, 4);
    EXPECT_EQ(daten, wav.size() - 44);
    // A frame is two 16-bit samples, four bytes, so 1.5 seconds are 1.5 * fm_rate frames, give or
    // take two.
    EXPECT_NEAR(double(daten) / 4, 1.5 * fm_rate, 2);

    const int16_t* proben = reinterpret_cast<const int16_t*>(wav.data() + 44);
    size_t erste = 0, laut = 0;
    for (size_t i = 0; i < daten / 2; ++i)
        if (std::abs(proben[i]) > 500) {
            // laut is still 0 at the first loud sample only, so erste is set once. Halving i turns
            // a sample index into a frame index.
            if (!laut++) erste = i / 2;
        }
    // laut counts samples of both channels, 2 * fm_rate of them a second, so the bound asks for a
    // quarter second's worth. The first loud frame must come within the first hundredth of a
    // second.
    EXPECT_GT(laut, size_t(fm_rate / 2)) << "silence";
    EXPECT_LT(erste, fm_rate / 100) << "the first note starts late";
}
