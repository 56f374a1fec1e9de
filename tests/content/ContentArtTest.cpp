// Every template carries the art the screens ask for by name: a picture where a part is shown
// or faded, an animation where it is played. A missing "out" or "idle" would leave a body
// without its landing or its loop.
#include "ShippedContent.h"

#include "data/CreatureType.h"
#include "data/LootType.h"
#include "data/SkillType.h"
#include "data/SpriteType.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct ArtNeeds {
    const char* pack;
    std::vector<std::string> pictures;
    std::vector<std::string> animations;
};

std::vector<ArtNeeds> needsOf(SpriteType type, int32_t subtype) {
    const std::vector<std::string> walks{"walk_lb", "walk_rt", "walk_rb", "walk_lt",
                                         "main_lb", "main_rt", "main_rb", "main_lt"};
    switch (type) {
    case SpriteType::Hero:
        return {{"gameplay", {"main"}, {"spin", "in", "out"}},
                {"inventory", {"main", "list"}, {}},
                {"map", {"main"}, walks}};
    case SpriteType::Creature:
        switch (static_cast<CreatureType>(subtype)) {
        case CreatureType::Blob:
            return {
                {"gameplay", {"main"}, {"idle", "impact", "impact_defeat", "appear", "defeat", "disappear"}}};
        case CreatureType::Creature:
        case CreatureType::Boss:
            return {{"gameplay", {"main"}, {"idle", "look", "impact"}}};
        case CreatureType::Coin:
            return {{"gameplay", {"main"}, {"idle", "impact", "appear", "defeat"}}};
        case CreatureType::Splinter:
            return {{"gameplay", {"main"}, {}}};
        case CreatureType::Undef:
            break;
        }
        break;
    case SpriteType::Loot:
        if (subtype == static_cast<int32_t>(LootType::Hp))
            return {{"gameplay", {"main"}, {"idle", "impact", "appear", "defeat"}}};
        break;
    case SpriteType::Skill:
        if (subtype == static_cast<int32_t>(SkillType::Temp))
            return {{"gameplay", {}, {"intro", "main", "outro"}}};
        return {{"gameplay", {}, {"main"}}};
    case SpriteType::Static:
        return {{"gameplay", {"main"}, {}}};
    default:
        break;
    }
    return {};
}

using ContentArt = ShippedContent;

TEST_F(ContentArt, EveryTemplateHasTheArtTheScreensAskFor) {
    for (const std::string& name : templatesInUse()) {
        const TemplatesResource& t = templates(name);
        for (const auto& [type, uids] : uidsByKind(t)) {
            for (const std::string& uid : uids) {
                SCOPED_TRACE(uid);
                std::unique_ptr<BaseDef> def = t.create(type, uid);
                ASSERT_NE(def, nullptr);
                ASSERT_NE(def->spriteDef, nullptr);
                std::vector<ArtNeeds> needs = needsOf(type, def->subtype);
                EXPECT_FALSE(needs.empty()) << "a kind the fight makes no body for";
                for (const ArtNeeds& need : needs) {
                    const auto& pack = def->spriteDef->getArtPack(need.pack);
                    for (const std::string& art : need.pictures) {
                        auto found = pack.find(art);
                        EXPECT_TRUE(found != pack.end() && found->second.getType() == ArtObject::kImage &&
                                    !found->second.getImg().empty())
                            << need.pack << "/" << art << " is not a picture";
                    }
                    for (const std::string& art : need.animations) {
                        auto found = pack.find(art);
                        EXPECT_TRUE(found != pack.end() && found->second.getType() == ArtObject::kAnimation &&
                                    found->second.getFrames().size() >= 2)
                            << need.pack << "/" << art << " is not an animation";
                    }
                }
            }
        }
    }
}

} // namespace
