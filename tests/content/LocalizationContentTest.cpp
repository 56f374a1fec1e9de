// The game's own translation files: both read, and they name every template and every map
// object template, and only those.
#include "resources/Localization.h"
#include "resources/TemplatesResource.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <fstream>
#include <set>
#include <sstream>

namespace {

// A path that cannot be opened raises no error here: the stream copy yields nothing and the caller
// gets an empty string to parse.
std::string contentFile(const std::string& relative) {
    std::ifstream in(std::string(BOUNCE_CONTENT_DIR) + "/" + relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Merges the uids of the five template kinds and the map objects into one set, so a uid used by
// two kinds counts once.
std::set<std::string> templateUids() {
    TemplatesResource t;
    t.loadFromString(contentFile("GameObjects/Templates.json"));
    std::set<std::string> uids;
    for (const auto& [uid, r] : t.getHeroTemplates())
        uids.insert(uid);
    for (const auto& [uid, r] : t.getCreatureTemplates())
        uids.insert(uid);
    for (const auto& [uid, r] : t.getLootTemplates())
        uids.insert(uid);
    for (const auto& [uid, r] : t.getSkillTemplates())
        uids.insert(uid);
    for (const auto& [uid, r] : t.getStaticTemplates())
        uids.insert(uid);
    // The map objects sit in a separate file, so they are read straight from its JSON.
    rapidjson::Document map;
    map.Parse(contentFile("GameObjects/location_template.json").c_str());
    for (const auto& unit : map["childs"]["ids"].GetArray())
        uids.insert(unit["uid"].GetString());
    return uids;
}

TEST(LocalizationContent, EveryLanguageNamesEveryTemplate) {
    const std::set<std::string> uids = templateUids();
    for (const char* file : {"Languages/default/translation.json", "Languages/en/translation.json"}) {
        SCOPED_TRACE(file);
        Localization l;
        l.loadFromString(contentFile(file), "");
        // Starts afresh for each language, so a uid missing from one file cannot be hidden by the
        // other.
        std::set<std::string> translated;
        for (const auto& [uid, texts] : l.getTemplates()) {
            translated.insert(uid);
            EXPECT_FALSE(texts.at("name").empty()) << uid;
        }
        // Comparing whole sets makes a leftover translation fail as well as a missing one.
        EXPECT_EQ(translated, uids);
    }
}

} // namespace
