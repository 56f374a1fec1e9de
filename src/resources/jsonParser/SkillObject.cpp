/*
 * Reads a skill template and builds its definition, with a level table only when there are levels.
 * It goes through BaseJson directly, so "width", "height" and "subDefs" are not read.
 */
#include "resources/jsonParser/SkillObject.h"

namespace jsonParser {

void SkillObject::parse(const JsonValue& value) {
    BaseJson::parse(value);
    parseLevelProps(findMember(value, "levelProps"), levelProps);
}

std::unique_ptr<SkillDef> SkillObject::create() const {
    auto def = std::make_unique<SkillDef>(subtype);
    fillIdentity(*def);
    if (!levelProps.empty())
        def->updatableDef = std::make_unique<BaseUpdatableDef>(makeTable(levelProps));
    def->spriteDef = makeSpriteDef(artPacks);
    return def;
}

} // namespace jsonParser
