#pragma once
// The files the program writes as it runs (a recording, the WAV file),
// which may also be a named pipe or a device: a pipe whose reader has not
// come, or does not read, holds the program only as any wait does, and a
// request to end (a signal, --max-wall) ends that wait as it ends the run.
#include <string>
#include <string_view>

// Opens pfad for writing (made or emptied as a plain file). A named pipe
// is waited for until its reader comes, while requests to end are checked
// (host/signale.h: anforderung_pruefen throws). -1 with errno set.
int ausgabe_oeffnen(const std::string& pfad);
// All of text; false with errno set.
bool ausgabe_schreiben(int fd, std::string_view text);
// After a write failed: a request to end interrupted it, in a pipe whose
// reader does not read. That is the end's, no fault of the file; nothing
// more is written there.
bool ausgabe_unterbrochen();
