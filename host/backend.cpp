#include "host/backend.h"

namespace {

// Before the machine starts and after it stops: no time passes, no sound.
class Aus : public Backend {
public:
    uint64_t jetzt() override { return 0; }
    void laufen_bis(uint64_t) override {}
    bool uhr_steht() const override { return true; }
    bool ton_oeffnen() override { return false; }
    bool ton_schliessen() override { return true; }
    void steuerung_fertig() override {}
} aus;

std::unique_ptr<Backend> laufend;

}  // namespace

Backend& backend() { return laufend ? *laufend : aus; }
void backend_setzen(std::unique_ptr<Backend> b) { laufend = std::move(b); }
