#include "platform/automat.h"

#include "platform/uhr.h"

namespace {
const char* aktueller_schirm = "text";
ZustandQuelle quelle = nullptr;
}  // namespace

void schirm(const char* name) { aktueller_schirm = name; }
const char* schirm_name() { return aktueller_schirm; }
void zustand_quelle(ZustandQuelle q) { quelle = q; }

std::string zustand_json() {
    std::string s = "{\"t\":";
    s += std::to_string(uhr_ms());
    s += ",\"screen\":\"";
    s += aktueller_schirm;
    s += '"';
    if (quelle) {
        s += ',';
        s += quelle();
    }
    s += '}';
    return s;
}
