/*
 * Plays the FM driver's output through SDL: once opened, the device calls back from its own thread
 * for each buffer, which is filled with samples and then put through the volume.
 */
#include "host/window/geraet.h"

#include <SDL.h>

#include "fm/fmtreiber.h"
#include "host/audio/lautstaerke.h"
#include "host/ohne_fehlerausgabe.h"

namespace {

// 512 frames are 11.6 ms: a song's first note is heard within two of them.
constexpr uint16_t geraetepuffer = 512;

SDL_AudioDeviceID geraet = 0;

void rueckruf(void*, Uint8* strom, int laenge) {
    auto proben = reinterpret_cast<int16_t*>(strom);
    // A stereo frame of 16-bit samples is 2 * 2 = 4 bytes, so 2048 bytes make 512 frames.
    fm_laufen(proben, uint32_t(laenge) / 4);
    lautstaerke_anwenden(proben, uint32_t(laenge) / 4);
}

}  // namespace

bool geraet_oeffnen() {
    OhneFehlerausgabe still;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec wunsch{};
    wunsch.freq = fm_rate;
    wunsch.format = AUDIO_S16SYS;
    wunsch.channels = 2;
    wunsch.samples = geraetepuffer;
    wunsch.callback = rueckruf;
    SDL_AudioSpec erhalten;
    // SDL converts to whatever the device wants.
    geraet = SDL_OpenAudioDevice(nullptr, 0, &wunsch, &erhalten, 0);
    if (!geraet) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    SDL_PauseAudioDevice(geraet, 0);
    return true;
}

void geraet_schliessen() {
    // Zero means no open device, so a second close does not quit the audio subsystem twice.
    if (!geraet) return;
    SDL_CloseAudioDevice(geraet);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    geraet = 0;
}
