/*
 * Turns a skill template into definitions: the level table is built once in `parse`, and each
 * `create` hands out that same table rather than reading the levels again.
 */
#include "resources/jsonParser/SkillObject.h"

namespace jsonParser {

void SkillObject::parse(const JsonValue& value) {
    BaseJson::parse(value);
    levelTable = readLevelTable(findMember(value, "levelProps"));
}

std::unique_ptr<SkillDef> SkillObject::create() const {
    auto def = std::make_unique<SkillDef>(subtype);
    fillIdentity(*def);
    if (levelTable)
        def->updatableDef = std::make_unique<BaseUpdatableDef>(levelTable);
    def->spriteDef = makeSprite();
    return def;
}

} // namespace jsonParser
