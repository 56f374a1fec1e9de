/*
 * Reads a creature template and builds the definition class that its subtype selects. `parse` must
 * run first, as `create` uses only the stored fields; `create` is const and can be called
 * repeatedly, giving a new definition each time.
 */
#include "resources/jsonParser/CreatureObject.h"

#include "data/BlobDef.h"
#include "data/CoinDef.h"
#include "data/CreatureDef.h"
#include "data/SplinterDef.h"
#include "engine/base/Log.h"

namespace jsonParser {

// Appends to `out` without clearing it, so what it already holds stays in front.
void parseStrings(const JsonValue* value, std::vector<std::string>& out) {
    if (value == nullptr || !value->IsArray())
        return;
    out.reserve(out.size() + value->Size());
    for (const JsonValue& element : value->GetArray()) {
        if (element.IsString())
            out.emplace_back(stringOf(element));
    }
}

void CreatureObject::parse(const JsonValue& value) {
    TemplateBaseJson::parse(value);
    readInt(value, "minHeroLevel", minHeroLevel);
    parseStrings(findMember(value, "skills"), skills);
}

std::unique_ptr<BaseDef> CreatureObject::create() const {
    std::unique_ptr<BaseDef> def;
    // The subtype text picks the class; creatures and bosses share one and differ by the `kind`
    // passed on.
    switch (CreatureType kind = CreatureTypeCoverter::ToType(subtype)) {
    case CreatureType::Blob:
        def = std::make_unique<BlobDef>(width, height);
        break;
    case CreatureType::Splinter:
        def = std::make_unique<SplinterDef>(width);
        break;
    case CreatureType::Coin:
        def = std::make_unique<CoinDef>(width, CreatureType::Coin);
        break;
    case CreatureType::Creature:
    case CreatureType::Boss:
        def = std::make_unique<CreatureDef>(width, height, kind);
        break;
    case CreatureType::Undef:
        engine::logOnce(engine::LogLevel::Warning,
                        "templates: creature \"%s\" is of the unknown kind \"%s\"; no creature is made of it",
                        uid.c_str(), subtype.c_str());
        // `def` is still null here, so this must return before the shared assignments below.
        return nullptr;
    }
    def->description = description;
    def->uid = uid;
    def->name = uid; // a creature is shown by its uid; its "name" is not used
    def->minHeroLevel = minHeroLevel;
    def->layer = layer;
    // Set for each creature kind, without the test for a level table that `HeroObject::create`
    // makes.
    def->updatableDef = std::make_unique<BaseUpdatableDef>(levelTable);
    def->spriteDef = makeSprite();
    def->skills.insert(def->skills.end(), skills.begin(), skills.end());
    return def;
}

} // namespace jsonParser
