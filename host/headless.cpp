// The backend without a window: a virtual clock that jumps to whatever
// moment the program waits for, and the music rendered in step with it.
#include <cstdio>

#include "host/audio/tonspur.h"
#include "host/backend.h"
#include "pc/ende.h"

namespace {

class Headless : public Backend {
public:
    explicit Headless(const Optionen& o) : wav(o.wav) {
        // A machine without the card renders silence into the file.
        if (o.nosound && !wav.empty()) {
            std::fprintf(stderr, "zelmor: --nosound: there is no music to write, %s will hold silence\n",
                         wav.c_str());
            ton_oeffnen();
        }
    }

    uint64_t jetzt() override { return uhr; }

    void laufen_bis(uint64_t us) override {
        if (us <= uhr) return;
        uint64_t vorher = uhr;
        uhr = us;
        tonspur_vorruecken(us - vorher);
    }

    bool uhr_steht() const override { return true; }

    // There is always a sound output: rendered into nothing or a file.
    bool ton_oeffnen() override {
        if (!tonspur_oeffnen(wav.empty() ? nullptr : wav.c_str())) throw ProgrammEnde{4};
        return true;
    }

    bool ton_schliessen() override { return tonspur_schliessen(); }

    // Nothing could move the pointer any more.
    void steuerung_fertig() override { throw ProgrammEnde{0}; }

private:
    std::string wav;
    uint64_t uhr = 0;
};

}  // namespace

std::unique_ptr<Backend> backend_headless(const Optionen& o) { return std::make_unique<Headless>(o); }
