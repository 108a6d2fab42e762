#pragma once
// Fixture: a headless machine with its sound output (rendering to nothing)
// and the FM driver stand-in, found and registered as the game does.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "cmf_testlied.h"
#include "music/cmftreiber.h"
#include "music/zelsnd.h"
#include "pc/uhr.h"
#include "testmaschine.h"

class Musik : public Testmaschine {
protected:
    void SetUp() override {
        starten("", true);
        cmf_use();
        ASSERT_EQ(cmfdriver_ok, 1);
        std::memset(music, 0, sizeof music);
    }
    void TearDown() override {
        song_aus();
        cmf_terminate();
        soundon = 0;
        songda = 1;
        cmfdriver_ok = 0;
        Testmaschine::TearDown();
    }

    // Puts a song file into the buffer and hands it to the driver.
    static uint8_t spielen(const std::string& datei) {
        std::memcpy(music, datei.data(), std::min<size_t>(datei.size(), sizeof music));
        return cmf_play_song(far_adresse(music, sizeof music));
    }

    // Machine milliseconds until the status byte falls to 0 (10 ms steps).
    static uint32_t bis_zum_ende() {
        uint32_t start = uhr_ms();
        while (cmf_status_lesen() != 0 && uhr_ms() - start < 20000) delay(10);
        return uhr_ms() - start;
    }
};
