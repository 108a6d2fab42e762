// The CMF writer: header, texts, instrument block, then the music block as
// a MIDI event stream. It writes only what the FM driver and AdPlug's CMF
// player both play right: note-offs as note-ons of velocity 0, a program
// change on every channel before its first note, a first delta of 1 (a
// player that jumps back to the start at the end reads it as the pause
// before the first event), and the end-of-track event.
#include <algorithm>
#include <tuple>

#include "tools/lieder.h"

namespace {

constexpr size_t kopf_bytes = 40;
constexpr uint8_t erster_trommelkanal = 11;

struct Ereignis {
    uint32_t zeit;
    uint8_t art;  // 0 set-up, 1 note off, 2 note on: offs free voices first
    uint8_t status, a, b;
    bool zwei;    // the message has a second data byte
    auto schluessel() const { return std::tie(zeit, art, status, a, b); }
};

bool trommel_kanal(const Lied& lied, uint8_t kanal) {
    return lied.rhythmus && kanal >= erster_trommelkanal;
}

// Above key 107 the players' octave number overflows its three bits.
constexpr uint8_t hoechste_taste = 107;

bool noten_gueltig(const Lied& lied) {
    for (const Note& n : lied.noten) {
        if (n.kanal > 15 || n.taste > hoechste_taste || n.staerke == 0 || n.staerke > 127)
            return false;
        int16_t p = lied.programm[n.kanal];
        if (p < 0 || size_t(p) >= lied.klaenge.size()) return false;
        if (n.dauer == 0 || n.start + n.dauer > lied.laenge || n.start + n.dauer < n.start)
            return false;
    }
    // The same key on the same channel must not sound twice at once: the
    // players silence a repeated key instead of striking it again.
    std::vector<Note> sortiert = lied.noten;
    std::sort(sortiert.begin(), sortiert.end(), [](const Note& x, const Note& y) {
        return std::tie(x.kanal, x.taste, x.start) < std::tie(y.kanal, y.taste, y.start);
    });
    for (size_t i = 1; i < sortiert.size(); ++i) {
        const Note &v = sortiert[i - 1], &n = sortiert[i];
        if (v.kanal == n.kanal && v.taste == n.taste && n.start < v.start + v.dauer) return false;
    }
    return true;
}

// More melodic notes at once than the chip has voices would cut notes off.
bool stimmen_reichen(const Lied& lied, const std::vector<Ereignis>& ereignisse) {
    const int stimmen = lied.rhythmus ? 6 : 9;
    int klingend = 0;
    for (const Ereignis& e : ereignisse) {
        if (e.art == 0 || trommel_kanal(lied, e.status & 15)) continue;
        klingend += e.art == 2 ? 1 : -1;
        if (klingend > stimmen) return false;
    }
    return true;
}

void zahl16(std::vector<uint8_t>& d, size_t stelle, size_t wert) {
    d[stelle] = uint8_t(wert);
    d[stelle + 1] = uint8_t(wert >> 8);
}

// A MIDI variable-length number: seven bits a byte, high bit = more follows.
void laenge_schreiben(std::vector<uint8_t>& d, uint32_t wert) {
    uint8_t teile[5];
    int n = 0;
    do {
        teile[n++] = uint8_t(wert & 0x7F);
        wert >>= 7;
    } while (wert);
    while (n > 1) d.push_back(uint8_t(teile[--n] | 0x80));
    d.push_back(teile[0]);
}

}  // namespace

bool cmf_bauen(const Lied& lied, std::vector<uint8_t>& cmf) {
    cmf.clear();
    if (lied.fehler || lied.ticks_viertel == 0 || lied.ticks_sekunde == 0 || lied.laenge == 0)
        return false;
    if (lied.klaenge.empty() || lied.klaenge.size() > 127) return false;
    for (const std::string* t : {&lied.titel, &lied.komponist, &lied.bemerkung})
        if (t->find('\0') != std::string::npos) return false;
    if (!noten_gueltig(lied)) return false;

    std::array<bool, 16> benutzt{};
    for (const Note& n : lied.noten) benutzt[n.kanal] = true;

    std::vector<Ereignis> ereignisse;
    if (lied.rhythmus) ereignisse.push_back({0, 0, 0xB0, 0x67, 1, true});
    for (uint8_t k = 0; k < 16; ++k)
        if (benutzt[k])
            ereignisse.push_back({0, 0, uint8_t(0xC0 | k), uint8_t(lied.programm[k]), 0, false});
    for (const Note& n : lied.noten) {
        uint8_t status = uint8_t(0x90 | n.kanal);
        ereignisse.push_back({n.start, 2, status, n.taste, n.staerke, true});
        ereignisse.push_back({n.start + n.dauer, 1, status, n.taste, 0, true});
    }
    std::sort(ereignisse.begin(), ereignisse.end(),
              [](const Ereignis& x, const Ereignis& y) { return x.schluessel() < y.schluessel(); });
    if (!stimmen_reichen(lied, ereignisse)) return false;

    // Header, then the texts (the player reads them only before the
    // instrument block), the instruments, the music.
    cmf.assign(kopf_bytes, 0);
    std::copy_n("CTMF", 4, cmf.begin());
    zahl16(cmf, 4, 0x0101);
    size_t text_stellen[3] = {0, 0, 0};
    const std::string* texte[3] = {&lied.titel, &lied.komponist, &lied.bemerkung};
    for (int i = 0; i < 3; ++i) {
        if (texte[i]->empty()) continue;
        text_stellen[i] = cmf.size();
        cmf.insert(cmf.end(), texte[i]->begin(), texte[i]->end());
        cmf.push_back(0);
    }
    const size_t klang_stelle = cmf.size();
    for (const Klang& k : lied.klaenge) cmf.insert(cmf.end(), k.begin(), k.end());
    const size_t musik_stelle = cmf.size();

    zahl16(cmf, 6, klang_stelle);
    zahl16(cmf, 8, musik_stelle);
    zahl16(cmf, 10, lied.ticks_viertel);
    zahl16(cmf, 12, lied.ticks_sekunde);
    zahl16(cmf, 14, text_stellen[0]);
    zahl16(cmf, 16, text_stellen[1]);
    zahl16(cmf, 18, text_stellen[2]);
    for (int k = 0; k < 16; ++k) cmf[20 + k] = benutzt[k];
    zahl16(cmf, 36, lied.klaenge.size());
    zahl16(cmf, 38, uint32_t(lied.ticks_sekunde) * 60 / lied.ticks_viertel);

    uint32_t vorher = 0;
    uint8_t laufend = 0;  // running status: a repeated status byte is left out
    bool erstes = true;
    for (const Ereignis& e : ereignisse) {
        laenge_schreiben(cmf, erstes ? e.zeit + 1 : e.zeit - vorher);
        erstes = false;
        vorher = e.zeit;
        if (e.status != laufend) cmf.push_back(e.status);
        laufend = e.status;
        cmf.push_back(e.a);
        if (e.zwei) cmf.push_back(e.b);
    }
    laenge_schreiben(cmf, erstes ? lied.laenge + 1 : lied.laenge - vorher);
    cmf.insert(cmf.end(), {0xFF, 0x2F, 0x00});

    if (cmf.size() > cmf_hoechstens) {
        cmf.clear();
        return false;
    }
    return true;
}
