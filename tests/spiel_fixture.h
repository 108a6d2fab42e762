#pragma once
// A headless machine in the data folder with the board frame and the
// sprite sheet loaded, ready to run games in-process.
#include <gtest/gtest.h>

#include <string>

#include "game/zustand.h"
#include "pc/dos.h"

class SpielTest : public ::testing::Test {
protected:
    void SetUp() override { starten(""); }
    void TearDown() override;
    // Restarts the machine with a script ("" none) and sound on or off;
    // zustand stands in for the game's fields of a `state` line.
    void starten(const std::string& skript, bool ton = false, std::string (*zustand)() = spiel_zustand);
    // A replay of the given board: marker, direction, first mover, opponent.
    void brett(const uint8_t (&f)[12][12], uint8_t s, uint8_t z, uint8_t r, uint8_t erster,
               uint8_t gegen_computer);
    // Runs the game until the script's quit (true) or the game's own end.
    bool spielen();
};

// Page pixel, for short checks.
uint8_t px(int seite, int x, int y);
