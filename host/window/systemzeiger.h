#pragma once
// Whether the window shows the system pointer over the picture on a screen:
// only where the game draws no pointer of its own.
bool systemzeiger_sichtbar(const char* schirm);
