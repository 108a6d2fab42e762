// Anything a broker may deliver: a topic, then after the first newline a
// payload, through the seal and the message reader, as the room reads them;
// and the same text as a kept seat's file.
#include <string>
#include <string_view>

#include "netz/nachricht.h"
#include "netz/siegel.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t n) {
    const std::string_view text(reinterpret_cast<const char*>(daten), n);
    const size_t zeile = text.find('\n');
    const std::string_view thema = text.substr(0, zeile), rest = zeile == text.npos ? "" : text.substr(zeile + 1);
    std::string grund;
    nachricht_lesen(thema, rest, grund);
    // A payload sealed with the room's code passes the seal; the message
    // behind it is read the same way.
    const std::string code = "ABCD-EFGH-JKMN-PQRS";
    const std::string gesiegelt = versiegeln(code, thema, rest);
    if (const auto inhalt = entsiegeln(code, thema, gesiegelt)) nachricht_lesen(thema, *inhalt, grund);
    entsiegeln(code, thema, rest);
    sitzdaten_lesen(text);
    return 0;
}
