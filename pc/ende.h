#pragma once
// Thrown from wherever time passes when the machine carrying the PC must
// stop the program at once, with the exit code it gives; main catches it.
struct ProgrammEnde {
    int code;
};
