#include "testmaschine.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

#include "automation/skript.h"
#include "media/maus.h"
#include "wissen/kunde.h"

void testlauf_starten(Optionen& o, std::string (*zustand)(), Traegerbau traegerbau) {
    schirm(Schirm::text);  // as a program starts
    klickwarten = 0;
    Spielkunde kunde = spielkunde_des_spiels();
    kunde.zustand = zustand;
    maschine_starten(o, kunde, traegerbau);
    if (!o.script.empty()) skript_starten(o.script);
}

bool testlauf_beenden() {
    skript_beenden();
    return maschine_beenden();
}

const std::string& temp_ordner() {
    // Made fresh, never one an earlier process left behind (a process id
    // comes again, and a named pipe left in its folder would block the
    // next writer); removed when the process ends.
    static const struct Ordner {
        std::string pfad;
        Ordner() {
            std::string muster = (std::filesystem::temp_directory_path() / "zelmor-test-XXXXXX").string();
            if (!mkdtemp(muster.data())) throw std::runtime_error("mkdtemp failed");
            pfad = muster;
        }
        ~Ordner() {
            std::error_code ec;
            std::filesystem::remove_all(pfad, ec);
        }
    } ordner;
    return ordner.pfad;
}

std::string temp_datei(const std::string& name, const std::string& inhalt) {
    auto pfad = std::filesystem::path(temp_ordner()) / name;
    std::ofstream(pfad, std::ios::binary) << inhalt;
    return pfad.string();
}

std::string temp_ordner(const std::string& name) {
    auto ordner = std::filesystem::path(temp_datei("x", "")).parent_path() / name;
    std::filesystem::remove_all(ordner);
    std::filesystem::create_directories(ordner);
    return ordner.string();
}
