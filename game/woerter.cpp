#include "game/woerter.h"

const Woerter woerter_de{
    .klick = "KLICK",
    .keiner_gewinnt = "KEINER GEWINNT ....",
    .fehler = {"FEHLER 1", "FEHLER 2", "FEHLER 3", "FEHLER 4"},
    .titel = "ZELMOR VERSION 1.0",
    .treiber = {"Sie scheinen einen SOUNDBLASTER zu besitzen !",
                "Um in den vollen Soundgenuss zu kommen starten SIE",
                "zuerst den CMF-TREIBER  > SBFMDRV.COM < und dann unser Programm !"},
};

const Woerter woerter_en{
    .klick = "CLICK",
    .keiner_gewinnt = "NOBODY WINS ....",
    .fehler = {"ERROR 1", "ERROR 2", "ERROR 3", "ERROR 4"},
    .titel = "ZELMOR VERSION 1.0",
    .treiber = {"You seem to have a SOUNDBLASTER !",
                "To enjoy the full sound, please start",
                "the CMF DRIVER  > SBFMDRV.COM < first and then our program !"},
};

const Woerter* woerter = &woerter_de;
