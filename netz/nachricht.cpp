/*
 * Turns the room's MQTT messages into Nachricht values and back, and a seat's saved data into text
 * and back. Reading goes from the outside in: the size, then the topic, which fixes the kind, then
 * the JSON and the exact fields of that kind. The checks return a reason or nullptr, and a message
 * reaches the caller only when all of them pass. Writing uses the same field names but checks
 * nothing, so its caller must supply values within the ranges that reading accepts.
 */
#include "netz/nachricht.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <initializer_list>
#include <iterator>

#include "netz/hex.h"

namespace {

using Json = nlohmann::json;

constexpr const char* zu_gross = "it is larger than 4 KiB";
constexpr const char* fremdes_thema = "its topic is none of the room's";
constexpr const char* kein_objekt = "it is no JSON object";
constexpr const char* falsche_felder = "it lacks fields or has fields it should not have";
constexpr const char* falscher_wert = "a value is of the wrong kind or out of range";
constexpr const char* start_von_b = "a game is started and ended by seat a only";

// The position is the value of Ereignis::Art, cast both when reading and when writing: the order
// here and in the enum must change together.
constexpr const char* art_namen[] = {"start", "zug", "abbruch", "aus_dem_takt", "verlassen", "ende"};
// Likewise indexed by Stand; the loop in inhalt_lesen() counts these three.
constexpr const char* stand_namen[] = {"da", "weg", "gegangen"};

char sitz_zeichen(Sitz s) { return s == Sitz::a ? 'a' : 'b'; }

bool ist_sid(const std::string& s) {
    // Eight bytes, so exactly 16 lower-case hex digits; the bytes themselves are not needed.
    uint8_t b[8];
    return hex_lesen(s, b);
}

// The object has exactly these fields.
bool felder(const Json& j, std::initializer_list<const char*> namen) {
    // With the number equal and each name present, there is no room for an extra field. The names
    // given must differ from one another.
    if (j.size() != namen.size()) return false;
    for (const char* n : namen)
        if (!j.contains(n)) return false;
    return true;
}

// A whole number 0..bis, or -1.
int64_t zahl(const Json& j, const char* name, int64_t bis) {
    const Json& w = j.at(name);
    // The parser stores only whole numbers without a sign as unsigned, so -1, 2.0 and "2" all
    // fail. The limit is compared before the cast, so a huge number cannot wrap into the range.
    // The field must exist, as at() throws otherwise; felder() is called first for that.
    if (!w.is_number_unsigned() || w.get<uint64_t>() > uint64_t(bis)) return -1;
    return int64_t(w.get<uint64_t>());
}

bool text(const Json& j, const char* name, size_t max, std::string& ziel) {
    const Json& w = j.at(name);
    if (!w.is_string() || w.get_ref<const std::string&>().size() > max) return false;
    ziel = w.get<std::string>();
    return true;
}

template <size_t N>
bool bytes(const Json& j, const char* name, std::array<uint8_t, N>& ziel) {
    const Json& w = j.at(name);
    // The length of the array decides how many digits are required: 32 bytes would need 64.
    return w.is_string() && hex_lesen(w.get_ref<const std::string&>(), ziel);
}

bool druckbar(const std::string& s) {
    for (char c : s)
        if (c < 0x20 || c > 0x7e) return false;
    return true;
}

bool feldname(const std::string& s) {
    if (s.empty() || s.size() > 32) return false;
    for (char c : s)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

bool ist_pruefung(const std::string& s) {
    // The check travels as a string that itself holds a JSON object. It is parsed only to test
    // that, without exceptions, and kept as it came.
    const Json j = Json::parse(s, nullptr, false);
    return !j.is_discarded() && j.is_object();
}

std::optional<uint32_t> nummer(std::string_view t) {
    uint32_t n = 0;
    // No leading zero, so each number has one topic only: "7" is read, "07" and "0" are not, and
    // events count from 1.
    if (t.empty() || t[0] == '0') return std::nullopt;
    auto [p, f] = std::from_chars(t.data(), t.data() + t.size(), n);
    if (f != std::errc() || p != t.data() + t.size() || n > ereignis_nr_max) return std::nullopt;
    return n;
}

// Sets the kind, the seat and an event's number from the topic.
bool thema_lesen(std::string_view t, Nachricht& n) {
    if (t == "raum") {
        n.art = Nachricht::Art::raum;
        return true;
    }
    // The shortest topics, such as "a/r", have three characters.
    if (t.size() < 3 || t[1] != '/') return false;
    const std::string_view rest = t.substr(2);
    if (t[0] == 's') {
        n.art = Nachricht::Art::marke;
        // The sid in the topic is kept for now; nachricht_lesen() compares it with the one in the
        // content.
        n.sid = std::string(rest);
        return ist_sid(n.sid);
    }
    if (t[0] != 'a' && t[0] != 'b') return false;
    n.sitz = t[0] == 'a' ? Sitz::a : Sitz::b;
    // Only seat b has this topic; "a/sitz" matches no branch and is refused.
    if (rest == "sitz" && n.sitz == Sitz::b) n.art = Nachricht::Art::sitz;
    else if (rest == "r") n.art = Nachricht::Art::geheimnis;
    else if (rest == "da") n.art = Nachricht::Art::stand;
    else if (rest == "q") n.art = Nachricht::Art::quittung;
    else if (rest.starts_with("e/")) {
        n.art = Nachricht::Art::ereignis;
        const auto nr = nummer(rest.substr(2));
        if (!nr) return false;
        n.ereignis.n = *nr;
    } else {
        return false;
    }
    return true;
}

// The fields of an event after "sid" and "art"; the reason when they are wrong.
const char* ereignis_lesen(const Json& j, Sitz sitz, Ereignis& e) {
    using A = Ereignis::Art;
    // Kinds that carry a check leave the switch with break and have it tested at the end; the two
    // without one return from inside.
    switch (e.art) {
    case A::start: {
        if (!felder(j, {"sid", "art", "menu0", "ri", "check"})) return falsche_felder;
        if (sitz != Sitz::a) return start_von_b;
        const int64_t m = zahl(j, "menu0", 2), r = zahl(j, "ri", 1);
        if (m < 0 || r < 0) return falscher_wert;
        e.menu0 = uint8_t(m);
        e.ri = uint8_t(r);
        break;
    }
    case A::zug: {
        if (!felder(j, {"sid", "art", "spalte", "zeile", "check"})) return falsche_felder;
        // Columns and rows run from 0 to 11, so 12 is refused.
        const int64_t x = zahl(j, "spalte", 11), y = zahl(j, "zeile", 11);
        if (x < 0 || y < 0) return falscher_wert;
        e.spalte = uint8_t(x);
        e.zeile = uint8_t(y);
        break;
    }
    case A::abbruch:
    case A::ende:
        if (!felder(j, {"sid", "art", "check"})) return falsche_felder;
        if (e.art == A::ende && sitz != Sitz::a) return start_von_b;
        break;
    case A::aus_dem_takt:
        if (!felder(j, {"sid", "art", "feld", "hier", "dort"})) return falsche_felder;
        // Both values are limited in length and to printable ASCII, so they can be shown as they
        // are.
        if (!text(j, "feld", 32, e.feld) || !feldname(e.feld) || !text(j, "hier", wert_max, e.hier) ||
            !text(j, "dort", wert_max, e.dort) || !druckbar(e.hier) || !druckbar(e.dort))
            return falscher_wert;
        return nullptr;
    case A::verlassen:
        return felder(j, {"sid", "art"}) ? nullptr : falsche_felder;
    }
    if (!text(j, "check", pruefung_max, e.pruefung) || !ist_pruefung(e.pruefung)) return falscher_wert;
    return nullptr;
}

// The fields after "sid"; the reason when they are wrong.
const char* inhalt_lesen(const Json& j, Nachricht& n) {
    using A = Nachricht::Art;
    switch (n.art) {
    case A::raum:
        // There are two forms, with both b fields or with neither; one of them alone is refused.
        if (felder(j, {"sid", "c"})) return bytes(j, "c", n.zusage) ? nullptr : falscher_wert;
        if (!felder(j, {"sid", "c", "b_sid", "b_c"})) return falsche_felder;
        if (!bytes(j, "c", n.zusage) || !bytes(j, "b_c", n.b_zusage) || !j["b_sid"].is_string())
            return falscher_wert;
        n.b_sid = j["b_sid"].get<std::string>();
        return ist_sid(n.b_sid) ? nullptr : falscher_wert;
    case A::sitz:
        if (!felder(j, {"sid", "c"})) return falsche_felder;
        return bytes(j, "c", n.zusage) ? nullptr : falscher_wert;
    case A::geheimnis:
        if (!felder(j, {"sid", "r"})) return falsche_felder;
        return bytes(j, "r", n.geheimnis) ? nullptr : falscher_wert;
    case A::stand: {
        if (!felder(j, {"sid", "stand"})) return falsche_felder;
        const Json& s = j["stand"];
        for (uint8_t i = 0; i < 3; ++i)
            if (s == stand_namen[i]) {
                n.stand = Stand(i);
                return nullptr;
            }
        return falscher_wert;
    }
    case A::quittung: {
        if (!felder(j, {"sid", "bis"})) return falsche_felder;
        const int64_t b = zahl(j, "bis", ereignis_nr_max);
        if (b < 0) return falscher_wert;
        n.bis = uint32_t(b);
        return nullptr;
    }
    case A::ereignis: {
        if (!j.contains("art")) return falsche_felder;
        const Json& a = j["art"];
        for (uint8_t i = 0; i < std::size(art_namen); ++i)
            if (a == art_namen[i]) {
                n.ereignis.art = Ereignis::Art(i);
                // The seat comes from the topic, so thema_lesen() must have run before: it decides
                // who may start and end a game.
                return ereignis_lesen(j, n.sitz, n.ereignis);
            }
        return falscher_wert;
    }
    case A::marke:
        return felder(j, {"sid"}) ? nullptr : falsche_felder;
    }
    return falscher_wert;
}

}  // namespace

std::optional<Nachricht> nachricht_lesen(std::string_view thema, std::string_view inhalt, std::string& grund) {
    grund.clear();
    // An empty content is no error, so `grund` stays empty and the caller can tell it from a
    // refused message. In MQTT an empty retained message is how a retained one is deleted.
    if (inhalt.empty()) return std::nullopt;
    Nachricht n;
    // The size is tested before anything is parsed, so that an oversized message costs no work.
    if (inhalt.size() > nachricht_max) grund = zu_gross;
    else if (!thema_lesen(thema, n)) grund = fremdes_thema;
    if (!grund.empty()) return std::nullopt;
    const Json j = Json::parse(inhalt, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        grund = kein_objekt;
        return std::nullopt;
    }
    if (!j.contains("sid") || !j["sid"].is_string()) {
        grund = falsche_felder;
        return std::nullopt;
    }
    const std::string sid = j["sid"].get<std::string>();
    // A marke names its sid twice, in the topic and in the content, and both must agree.
    if (!ist_sid(sid) || (n.art == Nachricht::Art::marke && sid != n.sid)) {
        grund = falscher_wert;
        return std::nullopt;
    }
    n.sid = sid;
    if (const char* g = inhalt_lesen(j, n)) {
        grund = g;
        return std::nullopt;
    }
    return n;
}

// The reverse of thema_lesen(): event 12 of seat b gives "b/e/12". For raum, sitz and marke the
// seat in the message has no influence.
std::string nachricht_thema(const Nachricht& n) {
    using A = Nachricht::Art;
    const std::string s(1, sitz_zeichen(n.sitz));
    switch (n.art) {
    case A::raum: return "raum";
    case A::sitz: return "b/sitz";
    case A::geheimnis: return s + "/r";
    case A::stand: return s + "/da";
    case A::quittung: return s + "/q";
    case A::ereignis: return s + "/e/" + std::to_string(n.ereignis.n);
    case A::marke: return "s/" + n.sid;
    }
    return "";
}

std::string nachricht_inhalt(const Nachricht& n) {
    using A = Nachricht::Art;
    Json j = {{"sid", n.sid}};
    switch (n.art) {
    case A::raum:
        j["c"] = hex_text(n.zusage);
        // An empty b_sid chooses the short form, the one without b's fields.
        if (!n.b_sid.empty()) {
            j["b_sid"] = n.b_sid;
            j["b_c"] = hex_text(n.b_zusage);
        }
        break;
    case A::sitz: j["c"] = hex_text(n.zusage); break;
    case A::geheimnis: j["r"] = hex_text(n.geheimnis); break;
    case A::stand: j["stand"] = stand_namen[uint8_t(n.stand)]; break;
    case A::quittung: j["bis"] = n.bis; break;
    case A::ereignis: {
        const Ereignis& e = n.ereignis;
        j["art"] = art_namen[uint8_t(e.art)];
        switch (e.art) {
        case Ereignis::Art::start:
            j["menu0"] = e.menu0;
            j["ri"] = e.ri;
            j["check"] = e.pruefung;
            break;
        case Ereignis::Art::zug:
            j["spalte"] = e.spalte;
            j["zeile"] = e.zeile;
            j["check"] = e.pruefung;
            break;
        case Ereignis::Art::abbruch:
        case Ereignis::Art::ende: j["check"] = e.pruefung; break;
        case Ereignis::Art::aus_dem_takt:
            j["feld"] = e.feld;
            j["hier"] = e.hier;
            j["dort"] = e.dort;
            break;
        case Ereignis::Art::verlassen: break;
        }
        break;
    }
    case A::marke: break;
    }
    // dump() throws on a string that is not valid UTF-8, so the texts in the message must be.
    return j.dump();
}

std::string sitzdaten_text(const Sitzdaten& d) {
    const Json j = {{"sitz", std::string(1, sitz_zeichen(d.sitz))}, {"sid", d.sid}, {"r", hex_text(d.geheimnis)}};
    // The line end does no harm on reading, as the parser skips white space after the object.
    return j.dump() + "\n";
}

std::optional<Sitzdaten> sitzdaten_lesen(std::string_view text) {
    const Json j = Json::parse(text, nullptr, false);
    // Here no reason is given: damaged text, a missing field or an extra one all count as no seat
    // data.
    if (j.is_discarded() || !j.is_object() || !felder(j, {"sitz", "sid", "r"})) return std::nullopt;
    Sitzdaten d;
    const Json& s = j["sitz"];
    // Tested before the choice below, which would otherwise take any other value for seat b.
    if (s != "a" && s != "b") return std::nullopt;
    d.sitz = s == "a" ? Sitz::a : Sitz::b;
    if (!j["sid"].is_string() || !ist_sid(j["sid"].get<std::string>()) || !bytes(j, "r", d.geheimnis))
        return std::nullopt;
    d.sid = j["sid"].get<std::string>();
    return d;
}
