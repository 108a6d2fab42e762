#include "music/zelsnd.h"

#include <cstdio>

#include "music/cmftreiber.h"
#include "pc/dateien.h"
#include "pc/dos.h"
#include "pc/uhr.h"

uint8_t music[music_groesse];
uint8_t soundon = 0;
uint8_t songda = 1;
uint8_t cmfloop = 0;

uint8_t cmfload(const char* helps) {
    std::FILE* f = dos_oeffnen(helps);
    if (!f) return 1;
    long laenge = std::fseek(f, 0, SEEK_END) == 0 ? std::ftell(f) : -1;
    if (laenge < 0 || laenge > long(music_groesse)) {
        std::fclose(f);
        return 1;
    }
    std::rewind(f);
    std::fread(music, 1, size_t(laenge), f);
    std::fclose(f);
    return 0;
}

void c_play(uint8_t nummer) {
    song_aus();
    if (nummer <= 11) {
        char name[16];
        std::snprintf(name, sizeof name, "ZEL%03u.CMF", unsigned(nummer));
        songda = cmfload(name);
    } else {
        songda = 1;
        cmfloop = 0;
    }
    if (soundon == 1) {
        delay(400);
        if (songda == 0) {
            c_play_s();
            cmfloop = 1;
        }
    }
}

void c_play_s() {
    uint16_t r = 0;
    if (cmf_status_lesen() != 0) {
        cmf_stop();
        r = cmf_reset();
        delay(20);
    }
    if (r == 0) {
        cmf_set_transposeofs(0);
        // A refused song is tried again by the next song_loop.
        cmf_play_song(far_adresse(music, sizeof music));
    }
}

void song_loop() {
    if (soundon == 1 && cmfloop == 1 && cmf_status_lesen() == 0) c_play_s();
}

void song_aus() {
    if (cmfdriver_ok == 1 && cmf_status_lesen() != 0) {
        cmf_stop();
        cmf_reset();
        delay(40);
    }
    cmfloop = 0;
}

// The driver here leaves the machine's timer alone, so no wait needs
// stretching while a song plays. A negative wait is none.
void de_lay(int16_t pupu) {
    if (pupu > 0) delay(uint32_t(pupu));
}
