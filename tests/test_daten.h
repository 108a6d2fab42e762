#pragma once
// The generator's pictures, drawn once for all data set tests.
#include <string>

#include "tools/datensatz.h"

const Datensatz& datensatz();  // the German edition
const Datensatz& datensatz(const Texte& t);
std::string daten_pfad(const std::string& name);  // a file of the built data set
std::string daten_pfad(const Texte& t, const std::string& name);  // of an edition's
// Brightness 0..189 of palette entry i (sum of its three DAC levels).
int helligkeit(const std::array<uint8_t, 768>& palette, uint8_t i);
