#include "host/aufnahme.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/ersatzdatei.h"
#include "host/augenblick.h"
#include "host/ausgabedatei.h"
#include "host/skripttext.h"
#include "host/spielkunde.h"
#include "host/zahl.h"
#include "host/zeigbar.h"
#include "pc/ende.h"
#include "pc/uhr.h"

namespace {

// The header's first line: "# zelmor VERSION recording".
constexpr std::string_view kopf_anfang = "# zelmor ", kopf_ende = " recording";
// The header's other lines.
constexpr std::string_view kopf_saat = "# seed ", kopf_sprache = "# language ", kopf_ohne_ton = "# nosound";


int datei = -1;
std::string pfad;
std::string temp;             // a plain file's name meanwhile
bool kaputt = false;          // a write failed; said once, nothing more written
bool unterbrochen = false;    // a pipe's writing was cut off by the end
uint64_t geschrieben = 0;     // the machine time the lines written so far reach
Zeiger uebergeben;            // the pointer as the lines so far hand it to the queue,
uint64_t uebergeben_t = 0;    // and when
std::vector<std::pair<uint64_t, std::string>> vorgemerkt;  // lines not yet written
std::string stand;            // the fields the last check named

void vormerken(uint64_t t, std::string zeile) { vorgemerkt.emplace_back(t, std::move(zeile)); }

void nicht_geschrieben() {
    std::fprintf(stderr, "zelmor: cannot write the recording %s: %s\n", pfad.c_str(), std::strerror(errno));
}

// A plain file (or none yet) is written beside itself and takes its place
// at the end: a recording being replayed may be the one recorded into, and
// a run that is killed leaves the old one whole. Anything else (a pipe, a
// device, a link such as /dev/stdout) is written through as it is.
int oeffnen() {
    struct stat st;
    temp.clear();
    if (lstat(pfad.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return ausgabe_oeffnen(pfad);
    return ersatz_anlegen(pfad, temp);
}

// Writes the lines of times before bis, in the order of their times.
void schreiben(uint64_t bis = UINT64_MAX) {
    std::stable_sort(vorgemerkt.begin(), vorgemerkt.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string text;
    auto z = vorgemerkt.begin();
    for (; z != vorgemerkt.end() && z->first < bis; ++z) {
        if (z->first > geschrieben)
            text += std::string(befehl::warten) + ' ' + dauer_text(z->first - geschrieben) + '\n';
        geschrieben = std::max(geschrieben, z->first);
        text += z->second + '\n';
    }
    vorgemerkt.erase(vorgemerkt.begin(), z);
    if (kaputt || text.empty()) return;
    if (!ausgabe_schreiben(datei, text)) {
        kaputt = true;
        unterbrochen = ausgabe_unterbrochen();
        if (!unterbrochen) nicht_geschrieben();
    }
}

// A check of the state as a replay will find it at machine time t.
std::string pruefung(uint64_t t) {
    return std::string(befehl::pruefen) + ' ' + zustand_zeile(t, spielkunde().pruefstand());
}

bool gleich(Zeiger a, Zeiger b) { return a.x == b.x && a.y == b.y && a.tasten == b.tasten; }

// The state e handed to the queue as a script hands it in: from where the
// lines before left the pointer.
void uebergeben_als(const Eingang& e) {
    const Zeiger vorher = std::exchange(uebergeben, e.z), nachher = e.z;
    const uint64_t t = uebergeben_t = std::max(uebergeben_t, e.t);
    if (vorher.x != nachher.x || vorher.y != nachher.y)
        vormerken(t, std::string(befehl::bewegen) + ' ' + std::to_string(nachher.x) + ' ' + std::to_string(nachher.y));
    const unsigned los = vorher.tasten & ~nachher.tasten, an = nachher.tasten & ~vorher.tasten;
    if (los && !nachher.tasten) vormerken(t, std::string(befehl::loslassen));
    for (unsigned i = 0; i < knopf_zahl; ++i) {
        if (los && nachher.tasten && (los >> i & 1))
            vormerken(t, std::string(befehl::loslassen) + ' ' + knopf_wort(i));
        if (an >> i & 1) vormerken(t, std::string(befehl::druecken) + ' ' + knopf_wort(i));
    }
}

void aufnahme_abfrage(const Abfrage& a) {
    if (datei < 0 || a.eilt) return;
    const Spielkunde& k = spielkunde();
    if (k.ruht()) {
        if (std::string s = k.pruefstand(); s != stand) {
            stand = std::move(s);
            const uint64_t hier = a.t / 1000 * 1000;
            vormerken(hier, pruefung(hier));
        }
    }
    // A last move back where the game saw the pointer would hide that it
    // went away, which holds a change of the buttons back for a poll.
    if (a.weg && a.lauf->z.x == a.vorher.x && a.lauf->z.y == a.vorher.y) uebergeben_als(*a.weg);
    if (a.lauf) uebergeben_als(*a.lauf);
    // So would a stretch that ended as the pointer was before it, which
    // took this poll all the same.
    if (a.verpasst && gleich(a.verpasst->z, uebergeben)) uebergeben_als(*a.verpasst_anfang);
    for (const auto& e : {a.verpasst, a.knopf, a.dahin})
        if (e) uebergeben_als(*e);
    schreiben(a.wartend.value_or(UINT64_MAX));
}

void aufnahme_taste(uint64_t t, Taste taste) {
    if (datei >= 0) vormerken(t, std::string(befehl::taste) + ' ' + taste_wort(taste));
}

}  // namespace

void aufnahme_starten(const Optionen& o) {
    pfad = o.record;
    kaputt = false;
    geschrieben = 0;
    uebergeben = Zeiger{};
    uebergeben_t = 0;
    vorgemerkt.clear();
    unterbrochen = false;
    datei = oeffnen();
    if (datei < 0) {
        nicht_geschrieben();
        throw ProgrammEnde{4};
    }
    std::string kopf = std::string(kopf_anfang) + ZELMOR_VERSION + std::string(kopf_ende) + '\n';
    kopf += std::string(kopf_saat) + std::to_string(*o.seed) + '\n';
    kopf += std::string(kopf_sprache) + sprache_wort(o.sprache.value_or(Sprache::de)) + '\n';
    if (o.nosound) kopf += std::string(kopf_ohne_ton) + '\n';
    vormerken(0, kopf + "# replay it with: zelmor --replay FILE [--headless]");
    schreiben();
    stand = spielkunde().pruefstand();
}

const Beobachter aufnahme_beobachter = {aufnahme_abfrage, aufnahme_taste};

bool aufnahme_beenden(bool spiel_zu_ende) {
    if (datei < 0) return true;
    if (spiel_zu_ende) {
        // Later than anything the replay's game reaches: made at its end.
        const uint64_t t = uhr_us();
        vormerken(t + 1, pruefung(t));
    } else {
        const uint64_t t = augenblick();
        vormerken(t, pruefung(t));
        vormerken(t, std::string(befehl::ende));
    }
    schreiben();
    bool gut = !kaputt || unterbrochen;
    if (gut && !temp.empty() && fsync(datei) != 0) {
        nicht_geschrieben();
        gut = false;
    }
    if (close(datei) != 0 && gut && !ausgabe_unterbrochen()) {
        nicht_geschrieben();
        gut = false;
    }
    datei = -1;
    if (!temp.empty() && !ersatz_einsetzen(temp, pfad, gut) && gut) {
        nicht_geschrieben();
        gut = false;
    }
    return gut;
}

void aufnahme_kopf_lesen(Optionen& o) {
    const std::string& datei_pfad = o.replay;
    auto nein = [&](const std::string& warum) {
        std::fprintf(stderr, "zelmor: cannot replay %s: %s\n", datei_pfad.c_str(), warum.c_str());
        throw ProgrammEnde{2};
    };
    struct stat st;
    if (stat(datei_pfad.c_str(), &st) != 0) nein(std::strerror(errno));
    if (!S_ISREG(st.st_mode)) nein(S_ISDIR(st.st_mode) ? std::strerror(EISDIR) : "not a regular file");
    std::ifstream f(datei_pfad, std::ios::binary);
    if (!f) nein(std::strerror(errno));
    // The header: the comment lines at the top, with line ends of either
    // kind, after a mark of UTF-8 if there is one.
    std::string version;
    bool saat = false;
    char puffer[skript_zeile_max + 2];
    std::string anfang(utf8_marke.size(), '\0');
    if (!f.read(anfang.data(), std::streamsize(anfang.size())) || anfang != utf8_marke) {
        f.clear();
        f.seekg(0);
    }
    for (int nr = 1; f.peek() == '#'; ++nr) {
        auto falsch = [&](const char* was) { nein("line " + std::to_string(nr) + ": " + was); };
        // A line that does not fit is longer than a script's may be.
        if (!f.getline(puffer, sizeof puffer) && !f.eof()) falsch("longer than 4096 bytes");
        std::string_view z = puffer;
        if (z.ends_with('\r')) z.remove_suffix(1);
        if (z.size() > skript_zeile_max) falsch("longer than 4096 bytes");
        auto wert = [&](std::string_view name) {
            return z.starts_with(name) ? std::optional(z.substr(name.size())) : std::nullopt;
        };
        if (nr == 1) {
            if (z.starts_with(kopf_anfang) && z.ends_with(kopf_ende) && z.size() > kopf_anfang.size() + kopf_ende.size())
                version = z.substr(kopf_anfang.size(), z.size() - kopf_anfang.size() - kopf_ende.size());
        } else if (auto w = wert(kopf_saat)) {
            auto n = zahl_lesen(*w, 0, UINT32_MAX);
            if (!n) falsch("the seed is not a number 0..4294967295");
            o.seed = uint32_t(*n);
            saat = true;
        } else if (auto w = wert(kopf_sprache)) {
            o.sprache = sprache_namens(std::string(*w));
            if (!o.sprache) falsch(("the language is not " + sprachen_aufzaehlung()).c_str());
        } else if (z == kopf_ohne_ton) {
            o.nosound = true;
        }
    }
    if (version.empty()) nein("not a recording: it does not begin with \"# zelmor VERSION recording\"");
    if (!saat) nein("its header names no seed");
    if (version != ZELMOR_VERSION)
        std::fprintf(stderr, "zelmor: %s was recorded by zelmor %s, this is %s: replaying it anyway\n",
                     datei_pfad.c_str(), zeigbar(version, 40).c_str(), ZELMOR_VERSION);
}
