#pragma once
// What keeps a room's code secret on the broker, where anyone may read the
// game's topics: a room's topics lie under a hash of its code, and each
// message carries an HMAC-SHA256 tag keyed by the code over its topic and
// payload, so that only who knows the code can speak in the room. The code
// itself never travels.
#include <optional>
#include <string>
#include <string_view>

constexpr size_t siegel_laenge = 64;  // the tag's hex digits before the payload

// "zelmor/1/" and the first 16 bytes of SHA-256("zelmor room " + code) in
// hex, and "/".
std::string raum_praefix(const std::string& code);
// The payload as it travels: the tag, then the payload.
std::string versiegeln(const std::string& code, std::string_view thema, std::string_view inhalt);
// The payload without its tag; nullopt when the tag is missing or wrong.
std::optional<std::string_view> entsiegeln(const std::string& code, std::string_view thema, std::string_view gesiegelt);
