#pragma once
// A text the page's JavaScript made with malloc: copied, and freed.
#include <cstdlib>
#include <string>

inline std::string js_text(char* text) {
    std::string s = text ? text : "";
    std::free(text);
    return s;
}
