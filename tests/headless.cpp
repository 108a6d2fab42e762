#include "headless.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

std::string temp_datei(const std::string& name, const std::string& inhalt) {
    auto ordner = std::filesystem::temp_directory_path() / ("zelmor-test-" + std::to_string(getpid()));
    std::filesystem::create_directories(ordner);
    auto pfad = ordner / name;
    std::ofstream(pfad, std::ios::binary) << inhalt;
    return pfad.string();
}
