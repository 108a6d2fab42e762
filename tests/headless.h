#pragma once
// Fixture: a headless machine without sound, the page table filled.
#include <gtest/gtest.h>

#include <string>

#include "graphics/seiten.h"
#include "platform/maschine.h"

class Headless : public ::testing::Test {
protected:
    void SetUp() override { starten(); }
    void TearDown() override { maschine_beenden(); }

    void starten(const std::string& skript = "", bool ton = false) {
        Optionen o;
        o.headless = true;
        o.nosound = !ton;
        o.script = skript;
        maschine_starten(o);
        seiten_anlegen();
    }
};

// Writes a temporary file and returns its path.
std::string temp_datei(const std::string& name, const std::string& inhalt);
