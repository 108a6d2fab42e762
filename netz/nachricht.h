#pragma once
// The room's texts: the messages on its topics, each a small JSON object,
// read and checked as untrusted input (a message that is not exactly one of
// these is dropped, with the reason), and the file a side keeps per room.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "netz/saat.h"

enum class Sitz : uint8_t { a, b };  // a: the creator, player 1; b: the joiner, player 2

constexpr size_t nachricht_max = 4096;       // bytes of a payload
constexpr size_t pruefung_max = 2048;        // bytes of a check
constexpr size_t wert_max = 1024;            // bytes of each value of a difference
constexpr uint32_t ereignis_nr_max = 100000; // numbers of a seat's events

// What one side did, numbered per seat from 1.
struct Ereignis {
    enum class Art : uint8_t {
        start,         // seat a only: the menu's choices that shape the deal, and the check after it
        zug,           // a pick, and the check of the rest it was made at
        abbruch,       // the game aborted, and the check
        aus_dem_takt,  // this side found a difference: the field, this side's value and the other's
        verlassen,     // this side quits the room
        ende,          // seat a only: a game has ended, and the check at its end
    };
    Art art = Art::zug;
    uint32_t n = 0;
    uint8_t menu0 = 0, ri = 0;      // start: board kind 0..2, first line 0..1
    uint8_t spalte = 0, zeile = 0;  // zug: the cell, 0..11 each
    std::string pruefung;           // start, zug, abbruch, ende: a JSON object
    std::string feld, hier, dort;   // aus_dem_takt: a field name, and printable ASCII values

    bool operator==(const Ereignis&) const = default;
};

enum class Stand : uint8_t { da, weg, gegangen };  // here; away (the last will); left

struct Nachricht {
    enum class Art : uint8_t {
        raum,       // "raum": seat a's announcement, with seat b once a has let it in
        sitz,       // "b/sitz": seat b's claim
        geheimnis,  // "a/r", "b/r": the revealed number
        stand,      // "a/da", "b/da": presence
        quittung,   // "a/q", "b/q": has all of the other seat's events up to bis
        ereignis,   // "a/e/N", "b/e/N"
        marke,      // "s/SID": a side's mark, back once the broker has sent all it kept
    };
    Art art = Art::raum;
    Sitz sitz = Sitz::a;     // whose topic
    std::string sid;         // who sent it: 16 lower-case hex digits
    Zusage zusage{};         // raum: a's commitment; sitz: b's
    std::string b_sid;       // raum: seat b's holder, "" until a has let one in
    Zusage b_zusage{};
    Geheimnis geheimnis{};
    Stand stand = Stand::da;
    uint32_t bis = 0;
    Ereignis ereignis;       // its number from the topic
};

// What came on `thema` (below the room's prefix, netz/siegel.h), its seal
// taken off. nullopt with a reason when it is dropped, the same few reasons
// for every message; nullopt and no reason for an empty payload, a topic
// cleared.
std::optional<Nachricht> nachricht_lesen(std::string_view thema, std::string_view inhalt, std::string& grund);
// The topic (below the room's prefix) and the payload that carry it.
std::string nachricht_thema(const Nachricht& n);
std::string nachricht_inhalt(const Nachricht& n);

// What a side keeps for a room, so that a restart takes the same seat.
struct Sitzdaten {
    Sitz sitz = Sitz::a;
    std::string sid;
    Geheimnis geheimnis{};
};
std::string sitzdaten_text(const Sitzdaten& d);
std::optional<Sitzdaten> sitzdaten_lesen(std::string_view text);
