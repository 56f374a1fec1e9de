/*
 * Runs concrete bodies whose definitions carry an empty art pack, to show that a missing picture
 * does not stop their states from moving on. Each test adds bodies through BodyTest, advances
 * frames and turns by hand, and waits for the state it expects. Contacts are reported by calling
 * endContact directly, and the outcome is read from the body's state and from what the recording
 * level wrote down.
 */
#include "BodyFixture.h"

#include "fight/bodies/GameBodyBoss.h"
#include "fight/bodies/GameBodyCoin.h"
#include "fight/bodies/GameBodyHp.h"
#include "fight/bodies/GameBodyPlayer.h"
#include "fight/bodies/GameBodySplinter.h"
#include "fight/bodies/PhysicsSpriteBlob.h"
#include "fight/bodies/PhysicsSpriteCreature.h"
#include "fight/bodies/skills/TempSkill.h"

#include "data/BlobDef.h"
#include "data/CoinDef.h"
#include "data/CreatureDef.h"
#include "data/HeroDef.h"
#include "data/LootDef.h"
#include "data/SkillDef.h"
#include "data/SplinterDef.h"

#include <functional>
#include <memory>

using namespace bodytest;

namespace {

class NoArtTest : public BodyTest {
protected:
    // Gives up silently after the limit, in simulated seconds, so the caller has to check the
    // state afterwards. A body already in the wanted state costs no frame.
    void runUntil(GameBody* body, GameState state, float limit = 5.0f) {
        for (float t = 0.0f; t < limit && body->getState() != state; t += kDt)
            frames(1);
    }
    // Shown, hit to death, and removed at the end of the turn.
    void liveAndDie(GameBody* body) {
        body->appear();
        runUntil(body, GameState::Active);
        // A failed ASSERT leaves just this helper, not the test that called it.
        ASSERT_EQ(body->getState(), GameState::Active);
        // Far above the 5 health points the cases give, so one hit kills.
        body->attackWithDamage(values({{"hit", {100, 1}}}));
        runUntil(body, GameState::Active);
        // The dead body is removed by the end of the turn, so without this call the wait for
        // Finished would run out.
        finishTurn();
        runUntil(body, GameState::Finished);
        EXPECT_EQ(body->getState(), GameState::Finished);
    }
};

} // namespace

// Art without the parts a body names: the body lives its whole life without those pictures.
TEST_F(NoArtTest, CreaturesLiveAndDieWithoutTheirPictures) {
    // Functions, not bodies, so that each body is made when its case starts and does not live
    // through the frames of the cases before it.
    const std::pair<const char*, std::function<GameBody*()>> cases[] = {
        {"creature",
         [&] {
             return add<PhysicsSpriteCreature>(
                 std::make_unique<CreatureDef>(0.5f, 0.5f, CreatureType::Creature, table({{0.0f, 5}}, 0.0f)));
         }},
        {"boss",
         [&] {
             return add<GameBodyBoss>(
                 std::make_unique<CreatureDef>(1.5f, 1.5f, CreatureType::Boss, table({{0.0f, 5}}, 0.0f)));
         }},
        {"blob",
         [&] {
             return add<PhysicsSpriteBlob>(std::make_unique<BlobDef>(0.5f, 0.5f, table({{0.0f, 5}}, 0.0f)));
         }},
        {"splitting blob",
         [&] {
             return add<PhysicsSpriteBlob>(std::make_unique<BlobDef>(0.5f, 0.5f, table({{3.0f, 5}}, 3.0f)));
         }},
    };
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        // The level is shared by all cases, so the count has to start from zero for each.
        level.requests.clear();
        liveAndDie(make());
        // One request per life, the splitting blob included. No maker is set, so the request is
        // recorded and answered with null, which the body has to bear too.
        EXPECT_EQ(level.requests.size(), 1u);
    }
}

TEST_F(NoArtTest, PickupsAndSplintersGoOnWithoutTheirPictures) {
    auto* coin = add<GameBodyCoin>(std::make_unique<CoinDef>(0.25f, CreatureType::Coin));
    auto* hp = add<GameBodyHp>(std::make_unique<LootDef>(0.25f, LootType::Hp));
    // Never told to appear: a splinter is live from its construction, and its time runs out while
    // the others are awaited.
    auto* splinter = add<GameBodySplinter>(std::make_unique<SplinterDef>(0.1f));
    auto* hero = add<GameBodyPlayer>(std::make_unique<HeroDef>(0.3f, 0.3f, table({{0.0f, 100}}, 0.0f)));
    hero->applyLinearImpulse(b2Vec2(0.0f, 1.0f));
    hero->start();
    coin->appear();
    hp->appear();
    runUntil(coin, GameState::Active);
    runUntil(hp, GameState::Active);
    // The coin is reported from the hero's side and the health pickup from its own.
    hero->endContact(coin);
    hp->endContact(hero);
    runUntil(coin, GameState::Finished);
    runUntil(hp, GameState::Finished);
    EXPECT_EQ(coin->getState(), GameState::Finished);
    EXPECT_EQ(hp->getState(), GameState::Finished);
    EXPECT_EQ(splinter->getState(), GameState::Finished);
    EXPECT_EQ(level.coinHuds(), 1);
    EXPECT_FLOAT_EQ(hero->getCollectedHealth(), 1.0f);
}

TEST_F(NoArtTest, TempSkillExpiresWithoutItsPictures) {
    auto* owner = add<PhysicsSpriteCreature>(
        std::make_unique<CreatureDef>(0.5f, 0.5f, CreatureType::Creature, table({{0.0f, 5}}, 0.0f)));
    auto def = std::make_unique<SkillDef>("temp");
    // Zero turns, so the first turn started is enough to end the skill.
    def->updatableDef = std::make_unique<BaseUpdatableDef>(table({Level(0.0f, 1).with("turns", 0)}, 0.0f));
    auto* skill = add<TempPropsSkill>(std::move(def));
    owner->addGameBody(skill);
    frames(3);
    startTurn();
    runUntil(skill, GameState::Finished);
    EXPECT_EQ(skill->getState(), GameState::Finished);
}
