// Every template carries the art the screens ask for by name: a picture where a part is shown
// or faded, an animation where it is played. A missing "out" or "idle" would leave a body
// without its landing or its loop.
#include "ShippedContent.h"

#include "data/CreatureType.h"
#include "data/LootType.h"
#include "data/SkillType.h"
#include "data/SpriteType.h"

#include <gtest/gtest.h>

#include <set>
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

// The loops the fight plays while a body stands (Temp skills loop their "main"; the other
// skills only show its first frame).
std::vector<std::string> standingLoopsOf(SpriteType type, int32_t subtype) {
    switch (type) {
    case SpriteType::Creature:
        switch (static_cast<CreatureType>(subtype)) {
        case CreatureType::Creature:
        case CreatureType::Boss:
            return {"idle", "look"};
        case CreatureType::Blob:
        case CreatureType::Coin:
            return {"idle"};
        default:
            return {};
        }
    case SpriteType::Loot:
        if (subtype == static_cast<int32_t>(LootType::Hp))
            return {"idle"};
        return {};
    case SpriteType::Skill:
        if (subtype == static_cast<int32_t>(SkillType::Temp))
            return {"main"};
        return {};
    default:
        return {};
    }
}

// Each frame file of the list in one run of repeats: a file coming back later means the loop
// is played more than once within one pass and shivers at that speed.
bool framesHeldInRuns(const std::vector<std::string>& frames) {
    std::set<std::string> done;
    for (size_t i = 0; i < frames.size(); ++i)
        if ((i == 0 || frames[i] != frames[i - 1]) && !done.insert(frames[i]).second)
            return false;
    return true;
}

using ContentArt = ShippedContent;

TEST(ContentArtCheck, FramesHeldInRunsTellsAHeldLoopFromARepeatedOne) {
    EXPECT_TRUE(framesHeldInRuns({"a", "a", "b", "b", "c"}));
    EXPECT_TRUE(framesHeldInRuns({"a"}));
    EXPECT_FALSE(framesHeldInRuns({"a", "b", "a", "b"}));
    EXPECT_FALSE(framesHeldInRuns({"a", "a", "b", "a"}));
}

// Frames play at 30 a second; a breath, a glance or a coin's turn in a quarter of a second
// shivers, one of several seconds looks frozen. The templates hold frames to set the pace.
constexpr double kFps = 30.0, kShortest = 0.6, kLongest = 3.0;

TEST_F(ContentArt, EveryStandingLoopPlaysAtTheEyesPace) {
    int loops = 0;
    forEachDefinition([&loops](SpriteType type, const std::string& uid, const BaseDef& def) {
        const auto& pack = def.spriteDef->getArtPack("gameplay");
        for (const std::string& part : standingLoopsOf(type, def.subtype)) {
            auto found = pack.find(part);
            if (found == pack.end())
                continue; // reported by EveryTemplateHasTheArtTheScreensAskFor
            const std::vector<std::string> frames = found->second.getFrames();
            const double seconds = static_cast<double>(frames.size()) / kFps;
            EXPECT_GE(seconds, kShortest) << uid << " " << part << ": " << frames.size() << " ticks";
            EXPECT_LE(seconds, kLongest) << uid << " " << part << ": " << frames.size() << " ticks";
            EXPECT_TRUE(framesHeldInRuns(frames)) << uid << " " << part << " repeats within one pass";
            ++loops;
        }
    });
    // Three blobs, three creatures with their glances, the coin, the heart and the stone skin.
    EXPECT_GE(loops, 12);
}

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
