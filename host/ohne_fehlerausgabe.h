#pragma once
// Standard error sent to /dev/null while an object of this class lives.
// The libraries under SDL print their failed probes there (sound servers,
// display servers, GL drivers); a machine without them deserves one line
// of ours, not a page of theirs.
class OhneFehlerausgabe {
public:
    OhneFehlerausgabe();
    ~OhneFehlerausgabe();
    OhneFehlerausgabe(const OhneFehlerausgabe&) = delete;
    OhneFehlerausgabe& operator=(const OhneFehlerausgabe&) = delete;

private:
    int alt;
    int aussen;  // the real standard error before this object
};

// Where a line that must be seen goes, silenced or not: the real standard
// error. For handlers that may run in the middle of a silenced call.
int fehlerausgabe();
