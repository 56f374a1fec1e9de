// Any bytes as a templates file: reading them, and building every definition they describe,
// must neither crash nor leak.
#include "resources/TemplatesResource.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// Builds a definition for every uid in the map and visits each level of its table, so that level
// lookup and the damage arithmetic run on whatever values were parsed.
template <class Map> void createAll(const TemplatesResource& templates, const Map& records, SpriteType type) {
    for (const auto& [uid, record] : records) {
        std::unique_ptr<BaseDef> def = templates.create(type, uid);
        // Arbitrary input can give no definition, or one without an updatable part; neither has a
        // table to walk.
        if (!def || !def->updatableDef)
            continue;
        for (const auto& [level, props] : def->updatableDef->getTable()) {
            def->updatableDef->setCurrentLevel(level);
            Props p = def->updatableDef->getProps();
            GameValuesMap hit = p.damage;
            hit.substract(p.armor);
            (void)hit.sumPositive();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TemplatesResource templates;
    templates.loadFromString(std::string(reinterpret_cast<const char*>(data), size));
    // Both objects live until the return, so storage wrongly shared between them would show up as
    // a double free.
    const TemplatesResource copy = templates;
    createAll(copy, copy.getHeroTemplates(), SpriteType::Hero);
    createAll(copy, copy.getCreatureTemplates(), SpriteType::Creature);
    createAll(copy, copy.getLootTemplates(), SpriteType::Loot);
    createAll(copy, copy.getSkillTemplates(), SpriteType::Skill);
    createAll(copy, copy.getStaticTemplates(), SpriteType::Static);
    (void)copy.getHeroes();
    return 0;
}
