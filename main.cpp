// The program: the command line, the machine that carries the PC, the
// script that may steer it, and the game. Only here do they meet.
#include "automation/skript.h"
#include "game/hauptmenu.h"
#include "game/woerter.h"
#include "host/aufnahme.h"
#include "host/eingabe.h"
#include "host/maschine.h"
#include "host/signale.h"
#include "netz/partie/partie.h"
#include "pc/ende.h"
#include "wissen/kunde.h"
#include "wissen/partie.h"
#include "ziel.h"

int main(int argc, char** argv) {
    Optionen o;
    int code = optionen_lesen(argc, argv, o);
    if (code >= 0) return ziel_ende(code);
    bool spiel_zu_ende = false;
    // A replay saves the recording's F12 pictures again only when asked where.
    const bool fotos = !o.shots.empty();
    try {
        // A recording names the seed, the language and the sound it was made with.
        if (!o.replay.empty()) aufnahme_kopf_lesen(o);
        ziel_vorbereiten(o);
        maschine_starten(o, spielkunde_des_spiels(), ziel_traeger);
        // A game over the network makes its seed with the other side first.
        if (!o.netz.empty()) partie_starten(o, partiekunde_des_spiels(), ziel_leitung, ziel_ablage());
        woerter = o.sprache == Sprache::en ? &woerter_en : &woerter_de;
        // A script file is read whole first: it may be the file recorded into.
        if (!o.replay.empty()) skript_starten(o.replay, true, fotos);
        if (!o.script.empty()) skript_starten(o.script);
        if (!o.record.empty()) {
            aufnahme_starten(o);
            eingabe_beobachten(&aufnahme_beobachter);
        }
        zelmor();
        spiel_zu_ende = true;
        skript_spielende();
        code = 0;
    } catch (const ProgrammEnde& e) {
        code = e.code;
    }
    code = erstes_ende(code);
    if (const int partie = partie_beenden(); partie >= 0 && code == 0) code = partie;
    // Output files that could not be finished are the run's failure.
    if (!aufnahme_beenden(spiel_zu_ende) && code != 2) code = 4;
    skript_beenden();
    if (!maschine_beenden() && code != 2) code = 4;
    return ziel_ende(code);
}
