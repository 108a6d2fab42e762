#include "host/schirmbild.h"

#include <cstring>

#include "host/textbild.h"
#include "pc/textschirm.h"
#include "pc/video.h"

Schirmbild schirmbild_jetzt() {
    if (grafikmodus()) {
        static uint32_t farben[256];
        dac_farben(farben);
        return {vga_speicher, vga_breite, vga_hoehe, farben};
    }
    // The text screen is drawn again only when a character changed.
    static uint8_t punkte[textbild_b * textbild_h];
    static char gemalt[25][80];
    static bool da = false;
    if (!da || std::memcmp(gemalt, textschirm, sizeof gemalt) != 0) {
        textbild_malen(punkte);
        std::memcpy(gemalt, textschirm, sizeof gemalt);
        da = true;
    }
    return {punkte, textbild_b, textbild_h, textbild_farben};
}
