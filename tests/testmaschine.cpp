#include "testmaschine.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "automation/skript.h"

void testlauf_starten(Optionen& o, std::string (*zustand)()) {
    schirm("text");  // as a program starts
    maschine_starten(o, schirm_name);
    if (!o.script.empty()) skript_starten(o.script, {schirm_name, zustand});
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
