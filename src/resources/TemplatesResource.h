#pragma once

#include "data/BaseDef.h"
#include "data/HeroDef.h"
#include "data/SpriteType.h"
#include "resources/BaseResource.h"
#include "resources/jsonParser/CreatureObject.h"
#include "resources/jsonParser/HeroObject.h"
#include "resources/jsonParser/LootObject.h"
#include "resources/jsonParser/SkillObject.h"
#include "resources/jsonParser/StaticObject.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// The templates of one templates file: every hero, creature, loot item, skill and static
// object by uid, read once, and a fresh definition built from them on every request.
// Copyable: a fight keeps its own copy of its level's templates.
class TemplatesResource : public BaseResource {
public:
    static constexpr const char* kDefaultFile = "GameObjects/Templates.json";

    // Reads "GameObjects/" + name ("GameObjects/Templates.json" for the empty name). A name
    // that would leave the content folders reads nothing: the resource stays empty.
    void load(const std::string& name) override;
    // Replaces the templates by those of a JSON text; text that is not JSON gives none.
    void loadFromString(const std::string& text);

    // A new definition of that kind and uid; null for an unknown uid, for pure and unknown
    // kinds, and for a creature or static template whose subtype its kind does not know.
    std::unique_ptr<BaseDef> create(SpriteType type, const std::string& uid) const;
    // The template of that kind and uid as read, with its size; null for skills, pure and
    // unknown kinds, and an unknown uid.
    const jsonParser::TemplateBaseJson* findSized(SpriteType type, const std::string& uid) const;
    // One new definition per hero template, in uid order.
    std::vector<std::unique_ptr<HeroDef>> getHeroes() const;

    const std::string& getPath() const { return path; }
    const std::map<std::string, jsonParser::HeroObject>& getHeroTemplates() const { return heroes; }
    const std::map<std::string, jsonParser::LootObject>& getLootTemplates() const { return loots; }
    const std::map<std::string, jsonParser::SkillObject>& getSkillTemplates() const { return skills; }
    const std::map<std::string, jsonParser::CreatureObject>& getCreatureTemplates() const {
        return creatures;
    }
    const std::map<std::string, jsonParser::StaticObject>& getStaticTemplates() const { return statics; }

private:
    // Replaces the templates by those of the text; why it was refused, or empty.
    std::string parse(const std::string& text);

    std::string path;
    std::map<std::string, jsonParser::HeroObject> heroes;
    std::map<std::string, jsonParser::LootObject> loots;
    std::map<std::string, jsonParser::SkillObject> skills;
    std::map<std::string, jsonParser::CreatureObject> creatures;
    std::map<std::string, jsonParser::StaticObject> statics;
};
