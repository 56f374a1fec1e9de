/*
 * Picks the definition class from the template's subtype, then fills what the classes have in
 * common through the `BaseDef` pointer.
 */
#include "resources/jsonParser/StaticObject.h"

#include "data/FinishCreatureDef.h"
#include "data/FinishDef.h"
#include "data/StaticDef.h"
#include "data/StaticType.h"
#include "engine/base/Log.h"

namespace jsonParser {

std::unique_ptr<BaseDef> StaticObject::create() const {
    std::unique_ptr<BaseDef> def;
    // There is no default case: a new `StaticType` needs its own case here, or `def` would still
    // be null when `fillIdentity` dereferences it.
    switch (StaticTypeCoverter::ToType(subtype)) {
    case StaticType::Wall:
        def = std::make_unique<StaticDef>(width, height);
        break;
    case StaticType::Finish:
        def = std::make_unique<FinishDef>(width, height);
        break;
    case StaticType::FinishCreature:
        def = std::make_unique<FinishCreatureDef>(width, height);
        break;
    case StaticType::Other:
        engine::logOnce(engine::LogLevel::Warning,
                        "templates: static \"%s\" is of the unknown kind \"%s\"; no static is made of it",
                        uid.c_str(), subtype.c_str());
        return nullptr;
    }
    fillIdentity(*def);
    if (levelTable)
        def->updatableDef = std::make_unique<BaseUpdatableDef>(levelTable);
    // Art is optional for a static: without art packs no sprite definition is made.
    if (artPacks)
        def->spriteDef = makeSprite();
    return def;
}

} // namespace jsonParser
