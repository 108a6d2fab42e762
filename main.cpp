// The program: the command line, the machine that carries the PC, the
// script that may steer it, and the game. Only here do they meet.
#include "automation/skript.h"
#include "game/hauptmenu.h"
#include "game/woerter.h"
#include "host/maschine.h"
#include "pc/ende.h"
#include "wissen/kunde.h"
#include "ziel.h"

int main(int argc, char** argv) {
    Optionen o;
    int code = optionen_lesen(argc, argv, o);
    if (code >= 0) return ziel_ende(code);
    try {
        ziel_vorbereiten(o);
        maschine_starten(o, spielkunde_des_spiels(), ziel_echtzeit);
        woerter = o.sprache == Sprache::en ? &woerter_en : &woerter_de;
        if (!o.script.empty()) skript_starten(o.script);
        zelmor();
        code = 0;
    } catch (const ProgrammEnde& e) {
        code = e.code;
    }
    skript_beenden();
    // An output file that could not be finished is the run's failure.
    if (!maschine_beenden() && code != 2) code = 4;
    return ziel_ende(code);
}
