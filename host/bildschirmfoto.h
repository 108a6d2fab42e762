#pragma once
// Screenshots (F12, a script's `shot`): page 0 through the DAC as a
// 320 x 200 PNG, or on the text screen the text screen as the window shows
// it, into the shots folder.
#include <string>

// The folder, set at start; "" when the folder the program started in is gone.
void fotoordner_setzen(const std::string& ordner);
const std::string& fotoordner();
// A file in it ("/" and a trailing '/' of the folder not doubled).
std::string fotopfad(const std::string& name);

// A plain file name: letters, digits, '-', '_' and '.', not only dots.
bool dateiname_gut(const std::string& name);

// False, after saying why, on a bad name or when the file cannot be written.
bool bild_speichern(const std::string& name);
