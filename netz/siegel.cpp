#include "netz/siegel.h"

#include <nettle/hmac.h>
#include <nettle/memops.h>
#include <nettle/sha2.h>

#include <array>
#include <cstdint>

#include "netz/hex.h"

namespace {

using Marke = std::array<uint8_t, SHA256_DIGEST_SIZE>;

const uint8_t* bytes(std::string_view t) { return reinterpret_cast<const uint8_t*>(t.data()); }

// Over the topic, a zero byte (which no topic holds) and the payload: no
// other topic and payload give the same bytes.
Marke marke(const std::string& code, std::string_view thema, std::string_view inhalt) {
    hmac_sha256_ctx ctx;
    hmac_sha256_set_key(&ctx, code.size(), bytes(code));
    hmac_sha256_update(&ctx, thema.size(), bytes(thema));
    const uint8_t null = 0;
    hmac_sha256_update(&ctx, 1, &null);
    hmac_sha256_update(&ctx, inhalt.size(), bytes(inhalt));
    Marke m;
    hmac_sha256_digest(&ctx, m.size(), m.data());
    return m;
}

}  // namespace

std::string raum_praefix(const std::string& code) {
    const std::string text = "zelmor room " + code;
    sha256_ctx ctx;
    sha256_init(&ctx);
    sha256_update(&ctx, text.size(), bytes(text));
    uint8_t h[16];
    sha256_digest(&ctx, sizeof h, h);
    return "zelmor/1/" + hex_text(h) + "/";
}

std::string versiegeln(const std::string& code, std::string_view thema, std::string_view inhalt) {
    std::string s = hex_text(marke(code, thema, inhalt));
    s += inhalt;
    return s;
}

std::optional<std::string_view> entsiegeln(const std::string& code, std::string_view thema, std::string_view gesiegelt) {
    Marke gekommen;
    if (gesiegelt.size() < siegel_laenge || !hex_lesen(gesiegelt.substr(0, siegel_laenge), gekommen))
        return std::nullopt;
    const std::string_view inhalt = gesiegelt.substr(siegel_laenge);
    const Marke richtig = marke(code, thema, inhalt);
    // In constant time: how much of a guess was right is not told.
    if (!memeql_sec(gekommen.data(), richtig.data(), richtig.size())) return std::nullopt;
    return inhalt;
}
