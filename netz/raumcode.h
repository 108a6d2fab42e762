#pragma once
// Room codes: 80 random bits as 16 characters of Crockford's base32 in four
// groups, XXXX-XXXX-XXXX-XXXX, and the link that opens the page in a room.
#include <optional>
#include <string>
#include <string_view>

// A new code; nullopt when the system gives no random numbers.
std::optional<std::string> raumcode_neu();
// The code as typed: case-blind, dashes and blanks ignored, O read as 0, I
// and L as 1. Written in groups; nullopt when it is no code.
std::optional<std::string> raumcode_lesen(std::string_view text);
// The page's address with the broker and the room: seite?net=NETZ&room=CODE
// (or &net=... when the address has a query already).
std::string raum_link(const std::string& seite, const std::string& netz, const std::string& code);
