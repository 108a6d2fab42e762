#include "host/spielschirm.h"

namespace {
Schirmquelle quelle = nullptr;
}  // namespace

void spielschirm_setzen(Schirmquelle q) { quelle = q; }

const char* spielschirm() { return quelle ? quelle() : "text"; }
