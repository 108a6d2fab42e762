// The backend without a window: a virtual clock that jumps to whatever
// moment the program waits for.
#include "platform/backend.h"

namespace {

class Headless : public Backend {
public:
    uint64_t jetzt() override { return uhr; }
    void laufen_bis(uint64_t us) override {
        if (us > uhr) uhr = us;
    }

private:
    uint64_t uhr = 0;
};

}  // namespace

std::unique_ptr<Backend> backend_headless() { return std::make_unique<Headless>(); }
