#include "game/woerter.h"

#include "pc/codeseite.h"

const Woerter woerter_de{
    .klick = "KLICK"_cp437,
    .keiner_gewinnt = "KEINER GEWINNT ...."_cp437,
    .fehler = {"FEHLER 1"_cp437, "FEHLER 2"_cp437, "FEHLER 3"_cp437, "FEHLER 4"_cp437},
    .titel = "ZELMOR VERSION 1.0"_cp437,
    .treiber = {"Sie scheinen einen SOUNDBLASTER zu besitzen !"_cp437,
                "Um in den vollen Soundgenuss zu kommen starten SIE"_cp437,
                "zuerst den CMF-TREIBER  > SBFMDRV.COM < und dann unser Programm !"_cp437},
};

const Woerter woerter_en{
    .klick = "CLICK"_cp437,
    .keiner_gewinnt = "NOBODY WINS ...."_cp437,
    .fehler = {"ERROR 1"_cp437, "ERROR 2"_cp437, "ERROR 3"_cp437, "ERROR 4"_cp437},
    .titel = "ZELMOR VERSION 1.0"_cp437,
    .treiber = {"You seem to have a Sound Blaster!"_cp437,
                "To enjoy the full sound, please start"_cp437,
                "the CMF DRIVER  > SBFMDRV.COM < first and then our program!"_cp437},
};

const Woerter* woerter = &woerter_de;
