#include "testmaschine.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "automation/skript.h"
#include "media/maus.h"
#include "wissen/kunde.h"

void testlauf_starten(Optionen& o, std::string (*zustand)()) {
    schirm(Schirm::text);  // as a program starts
    klickwarten = 0;
    Spielkunde kunde = spielkunde_des_spiels();
    kunde.zustand = zustand;
    maschine_starten(o, kunde, nullptr);
    if (!o.script.empty()) skript_starten(o.script);
}

bool testlauf_beenden() {
    skript_beenden();
    return maschine_beenden();
}

std::string temp_datei(const std::string& name, const std::string& inhalt) {
    auto ordner = std::filesystem::temp_directory_path() / ("zelmor-test-" + std::to_string(getpid()));
    std::filesystem::create_directories(ordner);
    auto pfad = ordner / name;
    std::ofstream(pfad, std::ios::binary) << inhalt;
    return pfad.string();
}

std::string temp_ordner(const std::string& name) {
    auto ordner = std::filesystem::path(temp_datei("x", "")).parent_path() / name;
    std::filesystem::remove_all(ordner);
    std::filesystem::create_directories(ordner);
    return ordner.string();
}
