/*
 * Reads a loot template on top of the members common to sized templates, and builds a fresh
 * definition from it on each `create`.
 */
#include "resources/jsonParser/LootObject.h"

#include "resources/jsonParser/CreatureObject.h"

#include <algorithm>

namespace jsonParser {

void LootObject::parse(const JsonValue& value) {
    TemplateBaseJson::parse(value);
    readInt(value, "minHeroLevel", minHeroLevel);
    parseStrings(findMember(value, "skills"), skills);
}

std::unique_ptr<LootDef> LootObject::create() const {
    // Loot takes a single size, the smaller side: a 3 by 2 template gives 2.
    auto def = std::make_unique<LootDef>(std::min(width, height), LootTypeCoverter::ToType(subtype.c_str()));
    fillIdentity(*def);
    def->lootMinHeroLevel = minHeroLevel;
    for (const std::string& skill : skills)
        def->addSkill(skill);
    def->spriteDef = makeSprite();
    if (levelTable)
        def->updatableDef = std::make_unique<BaseUpdatableDef>(levelTable);
    return def;
}

} // namespace jsonParser
