#include "tools/stil.h"

#include "tools/farben.h"

void tafel(Bild& b, int x, int y, int breit, int hoch, uint8_t flaeche, uint8_t licht,
           uint8_t schatten) {
    rechteck(b, x, y, breit, hoch, farbe::stahl);
    rechteck(b, x + 1, y + 1, breit - 2, hoch - 2, flaeche);
    kante(b, x + 1, y + 1, breit - 2, hoch - 2, licht, schatten);
}

void chrom_palette(Bild& b, int start) {
    verlauf(b, start, 8, {{22, 34, 58}, {44, 54, 63}, {63, 63, 63}});
    verlauf(b, start + 8, 8, {{8, 6, 16}, {40, 24, 14}, {63, 52, 36}});
}

void chrom_schrift(Bild& b, const std::string& t, int faktor, int mitte, int y, int chrom,
                   uint8_t rand) {
    const Schriftzug s{gross(t, faktor), faktor >= 4 ? 2 : 1, faktor >= 4 ? 3 : 1};
    const int hoch = 7 * faktor;  // the capitals' height
    schriftzug(b, s, mitte - s.form.breit / 2, y, rand, farbe::stahl, 0, [&](int, int my) {
        // Sky brightening downwards to the horizon line, then the ground.
        const int h = hoch / 2;
        return uint8_t(my < h ? chrom + my * 8 / h : chrom + 8 + (my - h) * 8 / (hoch - h + 1));
    });
}

void gold_schrift(Bild& b, const std::string& t, int faktor, int mitte, int y) {
    const Schriftzug s{gross(t, faktor), faktor >= 4 ? 2 : 1, faktor >= 4 ? 3 : 1};
    const int hoch = 7 * faktor;
    schriftzug(b, s, mitte - s.form.breit / 2, y, farbe::gold, farbe::stahl, farbe::gold + 7,
               [&](int, int my) { return uint8_t(farbe::gold + 6 - my * 5 / hoch); });
}
