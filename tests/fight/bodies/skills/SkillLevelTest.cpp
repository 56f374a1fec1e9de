#include "app/GameSession.h"
#include "fight/bodies/skills/ConstantSkill.h"
#include "fight/bodies/skills/TempSkill.h"
#include "fight/core/GameBody.h"
#include "fight/headless/FightDriver.h"
#include "fight/headless/HeadlessPlayView.h"
#include "fight/play/WorldPlayPresenter.h"

#include "engine/files/FileUtils.h"
#include "resources/FileSystem.h"
#include "resources/ResourcesPool.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

// A level of tests/fixtures/skills: a creature with a "temp" skill listed at level 1.7 and a
// "const" one at level 0, and a hero whose "const" skill is listed at level 2.9.
class SkillLevelTest : public testing::Test {
protected:
    void SetUp() override {
        session.emplace(GameSession::onContent(BOUNCE_FIXTURES_DIR "/skills/", saved.path()));
        view = std::make_unique<HeadlessPlayView>(160.0f, engine::Vec2{540.0f, 960.0f});
        presenter = std::make_unique<WorldPlayPresenter>(view.get(), 160, 540, 960);
        presenter->startLevel("arena", "arena.skills");
    }
    void TearDown() override {
        presenter.reset();
        view.reset();
        session.reset();
    }

    GameBody* only(GameBodySet& set) {
        EXPECT_EQ(set.size(), 1u);
        return set.empty() ? nullptr : *set.begin();
    }

    testkit::TempFolder saved;
    std::optional<GameSession> session;
    std::unique_ptr<HeadlessPlayView> view;
    std::unique_ptr<WorldPlayPresenter> presenter;
};

GameValuesMap hit(float summand, float multiplier) {
    GameValuesMap map;
    map.add("hit", GameValue(summand, multiplier));
    return map;
}

} // namespace

// Skills are made at the level their entry gives, truncated: the "temp" skill at 1.7 reads the
// "impacts" of level 1, not the "turns" of levels 0 or 2.
TEST_F(SkillLevelTest, SkillsWorkAtTheLevelTheirEntryGives) {
    GameBody* creature = only(presenter->getCreatures());
    ASSERT_NE(creature, nullptr);
    TempSkill* stone = nullptr;
    for (GameBody* child : creature->getAddedGameBodies())
        if (auto* temp = dynamic_cast<TempSkill*>(child))
            stone = temp;
    ASSERT_NE(stone, nullptr);
    EXPECT_EQ(stone->getLevel(), 1);
    EXPECT_EQ(stone->getCountdownMode(), TempSkill::kImpacts);
    EXPECT_EQ(stone->getCountdown(), 3);
    EXPECT_EQ(creature->getAddedGameBodies().size(), 2u);
    EXPECT_EQ(presenter->getSkills().size(), 3u) << "two on the creature, one on the hero";
}

// The owner's values include its skills': the creature's own armour (1, 1), "stone" at level 1
// (2, 1) and "might" at level 0 (1, 1); the hero's damage (4, 2) and "might" at level 2 (3, 1.5).
TEST_F(SkillLevelTest, OwnersCarryTheirSkillsValues) {
    GameBody* creature = only(presenter->getCreatures());
    GameBody* hero = only(presenter->getPlayers());
    ASSERT_TRUE(creature && hero);
    EXPECT_EQ(creature->getArmor(), hit(4.0f, 1.0f));
    EXPECT_EQ(hero->getDamage(), hit(7.0f, 3.0f));

    // A hit of (7, 3) against (4, 1) deals (3, 3): 9 of the creature's 30 points.
    creature->setState(GameState::Active); // past its appearance
    creature->attackWithDamage(hero->getDamage());
    EXPECT_FLOAT_EQ(creature->getHealthPoints(), 21.0f);
}
