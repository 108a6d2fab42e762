#pragma once
// Thrown from wherever time passes when the program must end at once
// (window closed, signal, script `quit`, time limit); main catches it.
struct ProgrammEnde {
    int code;
};
