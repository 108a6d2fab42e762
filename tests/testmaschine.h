#pragma once
// Fixture: a headless machine without sound, the page table filled.
#include <gtest/gtest.h>

#include <string>

#include "game/zustand.h"
#include "graphics/seiten.h"
#include "host/maschine.h"

// The machine started as main starts it, steered by the script o.script
// names; zustand stands in for the game's fields of a `state` line.
// With a host (traegerbau), the real-time driver carries it.
void testlauf_starten(Optionen& o, std::string (*zustand)() = spiel_zustand, Traegerbau traegerbau = nullptr);
// Script and machine stopped as main stops them; false when an output
// file could not be finished.
bool testlauf_beenden();

class Testmaschine : public ::testing::Test {
protected:
    void SetUp() override { starten(); }
    void TearDown() override { testlauf_beenden(); }

    void starten(const std::string& skript = "", bool ton = false, std::string (*zustand)() = spiel_zustand) {
        Optionen o;
        o.headless = true;
        o.nosound = !ton;
        o.script = skript;
        testlauf_starten(o, zustand);
        seiten_anlegen();
    }
};

// This test process's scratch folder, made at first use and removed when
// the process ends.
const std::string& temp_ordner();
// Writes a temporary file into it and returns its path.
std::string temp_datei(const std::string& name, const std::string& inhalt);
// An empty temporary folder of that name, made anew; its path.
std::string temp_ordner(const std::string& name);
