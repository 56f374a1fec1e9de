/*
 * Turns the templates JSON into maps from uid to record, one for each kind, and builds definition
 * objects from them on request. load and loadFromString both end in parse, which clears the maps
 * before reading, so text that cannot be parsed leaves them empty instead of keeping earlier
 * templates. create and getHeroes hand new objects to the caller, while findSized returns a
 * pointer into a map.
 */
#include "resources/TemplatesResource.h"

#include "resources/ContentName.h"
#include "resources/FileSystem.h"
#include "resources/JsonText.h"

#include "engine/base/Log.h"

namespace {

// Reads one top-level array into records by uid; a later uid replaces an earlier template
// completely. Elements that are not objects with a string "uid" are skipped.
template <class Record>
void parseArray(const rapidjson::Document& doc, const char* key, std::map<std::string, Record>& out) {
    // A missing key, or one that is not an array, leaves out empty, since parse has just cleared
    // it.
    const jsonParser::JsonValue* list = jsonParser::findMember(doc, key);
    if (list == nullptr || !list->IsArray())
        return;
    for (const jsonParser::JsonValue& element : list->GetArray()) {
        const jsonParser::JsonValue* uid = jsonParser::findMember(element, "uid");
        if (uid == nullptr || !uid->IsString())
            continue;
        // Read in place; a later template of the uid replaces the earlier one whole.
        auto [it, inserted] = out.try_emplace(jsonParser::stringOf(*uid));
        // Starts from a fresh record, so no value of the earlier template can show through where
        // the later one has none.
        if (!inserted)
            it->second = Record();
        it->second.parse(element);
    }
}

// The pointer leads into the map, so it must not be kept across the next parse, which clears the
// records.
template <class Record>
const Record* find(const std::map<std::string, Record>& records, const std::string& uid) {
    auto it = records.find(uid);
    return it == records.end() ? nullptr : &it->second;
}

} // namespace

void TemplatesResource::load(const std::string& name) {
    if (!isSafeContentName(name)) {
        JsonText::logRefusedName("templates", name, "no templates");
        return;
    }
    // An empty name selects the default file; "a.json" becomes "GameObjects/a.json".
    path = name.empty() ? std::string(kDefaultFile) : "GameObjects/" + name;
    const std::string text = FileSystem::getInstance().getDefaultContent(path);
    if (const std::string why = parse(text); !why.empty())
        engine::log("templates: could not read %s: %s; no templates", path.c_str(), why.c_str());
}

// The reason parse returns is not passed on: after unreadable text the caller just finds empty
// maps.
void TemplatesResource::loadFromString(const std::string& text) {
    parse(text);
}

std::string TemplatesResource::parse(const std::string& text) {
    heroes.clear();
    loots.clear();
    skills.clear();
    creatures.clear();
    statics.clear();
    // In place, in a copy of the text: the document's strings are then the decoded bytes of
    // the copy, not copied a second time into the document.
    std::string buffer = text;
    // The document's strings point into buffer, so buffer is declared first and outlives it.
    rapidjson::Document doc;
    // Empty text gets its own reason in place of the parser's.
    if (std::string why; !JsonText::parseObjectInPlace(buffer, doc, why))
        return text.empty() ? "missing or empty" : why;
    if (!path.empty())
        JsonText::logDuplicate(doc, "templates", path);
    parseArray(doc, "heroes", heroes);
    parseArray(doc, "loots", loots);
    parseArray(doc, "skills", skills);
    parseArray(doc, "creatures", creatures);
    parseArray(doc, "statics", statics);
    return {};
}

// Each type searches only its own map, so a hero's uid asked for as Loot is not found. Callers
// must expect null for an unknown uid.
std::unique_ptr<BaseDef> TemplatesResource::create(SpriteType type, const std::string& uid) const {
    switch (type) {
    case SpriteType::Hero:
        if (auto* t = find(heroes, uid))
            return t->create();
        break;
    case SpriteType::Creature:
        if (auto* t = find(creatures, uid))
            return t->create();
        break;
    case SpriteType::Static:
        if (auto* t = find(statics, uid))
            return t->create();
        break;
    case SpriteType::Loot:
        if (auto* t = find(loots, uid))
            return t->create();
        break;
    case SpriteType::Skill:
        if (auto* t = find(skills, uid))
            return t->create();
        break;
    // No map stands behind these two types, so they give null whatever the uid.
    case SpriteType::Pure:
    case SpriteType::Undef:
        break;
    }
    return nullptr;
}

// Skill, Pure and Undef give null here, even when a skill of that uid exists.
const jsonParser::TemplateBaseJson* TemplatesResource::findSized(SpriteType type, const std::string& uid) const {
    switch (type) {
    case SpriteType::Hero:
        return find(heroes, uid);
    case SpriteType::Creature:
        return find(creatures, uid);
    case SpriteType::Static:
        return find(statics, uid);
    case SpriteType::Loot:
        return find(loots, uid);
    default:
        return nullptr;
    }
}

// The heroes come in ascending uid order, the order of the map, not in that of the file.
std::vector<std::unique_ptr<HeroDef>> TemplatesResource::getHeroes() const {
    std::vector<std::unique_ptr<HeroDef>> out;
    out.reserve(heroes.size());
    for (const auto& [uid, hero] : heroes)
        out.push_back(hero.create());
    return out;
}
