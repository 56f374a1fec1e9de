// The levels of the location get harder in map order: counted in the starter hero's hits at its
// first level, each level asks at least as many as the one before it.
#include "ShippedContent.h"

#include "data/BaseUpdatableDef.h"
#include "data/CreatureType.h"
#include "data/SkillType.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// The creature's own armour with that of its constant skills (the ones that never switch off):
// summands add, multipliers multiply.
GameValuesMap lastingArmor(const TemplatesResource& t, const Props& props) {
    GameValuesMap::Values total;
    auto add = [&](const GameValuesMap& armor) {
        for (const auto& [kind, value] : armor.getValues()) {
            auto [it, fresh] = total.try_emplace(kind, value);
            if (!fresh)
                it->second =
                    GameValue(it->second.summand + value.summand, it->second.multiplier * value.multiplier);
        }
    };
    add(props.armor);
    for (const SkillProgress& skill : props.skills) {
        std::unique_ptr<BaseDef> def = t.create(SpriteType::Skill, skill.uid);
        if (def && def->subtype == static_cast<int32_t>(SkillType::Const) && def->updatableDef)
            add(def->updatableDef->getPropsForLevel(std::trunc(skill.level)).armor);
    }
    return GameValuesMap(total);
}

// Hits of `damage` that beat the creature and everything it leaves behind.
int hitsToBeat(const TemplatesResource& t, const std::string& uid, int level, const GameValuesMap& damage) {
    std::unique_ptr<BaseDef> def = t.create(SpriteType::Creature, uid);
    if (!def)
        return 0;
    auto kind = static_cast<CreatureType>(def->subtype);
    if (kind != CreatureType::Blob && kind != CreatureType::Creature && kind != CreatureType::Boss)
        return 0;
    Props props = def->updatableDef->getPropsForLevel(static_cast<float>(level));
    GameValuesMap hit = damage;
    hit.substract(lastingArmor(t, props));
    float loss = hit.sumPositive();
    if (loss <= 0.0f)
        return 1000;
    int hits = static_cast<int>(std::ceil(static_cast<float>(props.healthPoints) / loss));
    if (kind == CreatureType::Boss)
        hits += hitsToBeat(t, "creature_2x2", 0, damage);
    else if (kind == CreatureType::Creature)
        hits += hitsToBeat(t, "blob_1x1", 0, damage);
    else if (level > 2)
        hits += hitsToBeat(t, "blob_05x05", 0, damage);
    return hits;
}

using ContentDifficulty = ShippedContent;

TEST_F(ContentDifficulty, EveryLevelAsksAtLeastAsManyHitsAsTheOneBefore) {
    const std::string location = "game.quorvantile.location1";
    ASSERT_TRUE(locations().count(location));
    int previous = 0;
    for (const std::string& id : levelOrder(location)) {
        SCOPED_TRACE(id);
        const LevelResource& l = level(locations().at(location).levels.at(id));
        const TemplatesResource& t = templates(l.templates);
        std::unique_ptr<BaseDef> hero = t.create(SpriteType::Hero, "hero1");
        ASSERT_NE(hero, nullptr);
        GameValuesMap damage = hero->updatableDef->getPropsForLevel(0).damage;
        int hits = 0;
        for (const LevelObject& element : l)
            if (element.spriteType == SpriteType::Creature)
                hits += hitsToBeat(t, element.templateUid, element.level, damage);
        EXPECT_GE(hits, previous);
        previous = hits;
    }
    EXPECT_GE(previous, 60) << "the last level is a real fight";
}

} // namespace
