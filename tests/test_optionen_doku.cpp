// The options are written once, in the program's table: --help is made
// from it, and what the README, the man page and the web page say of them
// must agree with it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/optionen.h"

namespace {

std::string lesen(const std::string& pfad) {
    std::ifstream f(std::filesystem::path(ZELMOR_TEST_DIR) / ".." / pfad, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The man page's OPTIONS section: each entry's option and value word, in order.
std::vector<std::string> man_eintraege(const std::string& man) {
    const size_t von = man.find(".SH OPTIONS\n"), bis = man.find("\n.SH ", von + 1);
    const std::string teil = man.substr(von, bis - von);
    std::vector<std::string> eintraege;
    const std::regex eintrag(R"(\.TP\n\.BI? ((?:\\-|[a-z])+)(?: \" ([a-z]+)\")?\n)");
    for (std::sregex_iterator i(teil.begin(), teil.end(), eintrag), ende; i != ende; ++i) {
        std::string e = std::regex_replace((*i)[1].str(), std::regex(R"(\\-)"), "-");
        if ((*i)[2].matched) e.append(" ").append((*i)[2].str());
        eintraege.push_back(e);
    }
    return eintraege;
}

std::string klein(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

TEST(OptionenDoku, DieReadmeZeigtDieUebersichtDerHilfe) {
    const std::string readme = lesen("README.md");
    const std::string anfang = "## Options\n\n```\n";
    const size_t von = readme.find(anfang);
    ASSERT_NE(von, std::string::npos);
    const size_t bis = readme.find("```", von + anfang.size());
    EXPECT_EQ(readme.substr(von + anfang.size(), bis - von - anfang.size()), optionen_uebersicht());
}

TEST(OptionenDoku, DieManpageHatJedeOptionInDerReihenfolgeDerTabelle) {
    std::vector<std::string> soll;
    for (const Option& o : optionen_tabelle()) {
        soll.push_back(o.name);
        if (!o.wert.empty()) soll.back().append(" ").append(klein(o.wert));
    }
    soll.insert(soll.end(), {"--help", "--version"});
    EXPECT_EQ(man_eintraege(lesen("paket/zelmor.6.in")), soll);
}

// Every edition is named where the man page speaks of --language, and
// --help's line names them from the one list.
TEST(OptionenDoku, DieSprachenKommenAusEinerListe) {
    const std::string man = lesen("paket/zelmor.6.in");
    const size_t von = man.find(".BI \\-\\-language"), bis = man.find(".TP", von);
    const std::string eintrag = man.substr(von, bis - von);
    std::string hilfe;
    for (const Option& o : optionen_tabelle())
        if (o.name == "--language") hilfe = o.hilfe;
    for (const char* s : sprachen()) {
        EXPECT_NE(eintrag.find(".B " + std::string(s) + "\n"), std::string::npos) << s;
        EXPECT_NE(hilfe.find(s), std::string::npos) << s;
        EXPECT_EQ(sprache_wort(*sprache_namens(s)), std::string(s));
    }
}

// The page's address options (host/web/adresse.js) each become an option
// of the program's table, take what it takes, and name the editions from
// the one list.
TEST(OptionenDoku, DieAdressoptionenDerSeiteSindOptionenDerTabelle) {
    const std::string js = lesen("host/web/adresse.js");
    const size_t von = js.find('{'), bis = js.rfind('}');
    const nlohmann::json adresse = nlohmann::json::parse(js.substr(von, bis - von + 1));
    ASSERT_FALSE(adresse.empty());
    for (const auto& [name, a] : adresse.items()) {
        SCOPED_TRACE(name);
        const Option* o = nullptr;
        for (const Option& t : optionen_tabelle())
            if (t.name == a.at("option").get<std::string>()) o = &t;
        ASSERT_NE(o, nullptr) << "no such option: " << a.at("option");
        const std::string art = a.at("art");
        // A switch of the program is one of the page; a switch of the page
        // may give the program a value of its own (the recording's file).
        if (o->wert.empty()) {
            EXPECT_EQ(art, "schalter");
        }
        if (!o->erwartet.empty()) {
            EXPECT_NE(a.at("werte").get<std::string>().find(o->erwartet), std::string::npos) << o->erwartet;
        }
        if (art == "wort" && o->name == "--language") {
            std::vector<std::string> sprachliste(sprachen().begin(), sprachen().end());
            EXPECT_EQ(a.at("woerter").get<std::vector<std::string>>(), sprachliste);
        }
    }
}
