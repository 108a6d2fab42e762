/*
 * Passes kept seats to and from the page's JavaScript through three callbacks without state,
 * copying and freeing each text it returns.
 */
#include "netz/seite/ablage_seite.h"

#include "netz/seite/js_text.h"

extern "C" {
// ablage_seite.js; every text returned is malloc'ed, and freed here.
char* sitzablage_nehmen(const char* code, char** fehler);
char* sitzablage_schreiben(const char* code, int sitz, const char* text);
void sitzablage_loeschen();
}

Ablage ablage_seite() {
    return {
        [](const std::string& code, std::string& fehler) -> std::optional<std::string> {
            char* warum = nullptr;
            char* text = sitzablage_nehmen(code.c_str(), &warum);
            // Done before the null check, so the reason is freed on both paths; null becomes "".
            fehler = js_text(warum);
            if (!text) return std::nullopt;
            return js_text(text);
        },
        [](const std::string& code, Sitz s, const std::string& text) {
            // Seat a crosses as 0, b as 1.
            return js_text(sitzablage_schreiben(code.c_str(), s == Sitz::b, text.c_str()));
        },
        [] { sitzablage_loeschen(); },
    };
}
