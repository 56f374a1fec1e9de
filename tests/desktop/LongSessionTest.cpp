// A long session of the whole game in one process: a hundred fights of the shipped content
// (two levels, each lost many times and then won), each left for the map through its popup,
// with the map in between. Every return
// to the map leaves one map screen on the stack and the engine's objects as many as after the
// first return (pictures a new level brings stay in the texture cache for the run and are not
// counted); the heap stays within 5 % of its size after the first fight on the same level. The
// session comes to more levels than it means to (the fights meant to be lost are won now and
// then), and a level seen for the first time keeps its data and caches for the run (about 2 %
// of the heap each), so every picture of the templates' fight art is put in the caches before
// it starts, as a body's picture puts it there, and each level's fights are held to the heap
// after that level's first fight: the check sees what the fights themselves keep.
#include "CampaignPlayer.h"
#include "DesktopRunner.h"

#include "app/GameSession.h"
#include "base/GameIds.h"
#include "resources/FileSystem.h"
#include "resources/PlayerProgressResource.h"
#include "resources/ResourcesPool.h"
#include "resources/TemplatesResource.h"
#include "toolkit/RunningScreen.h"

#include "engine/base/Ref.h"
#include "engine/files/FileUtils.h"
#include "engine/files/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "fight/screen/FightPopup2.h"
#include "fight/sprites/B2BaseSprite.h"
#include "fight/sprites/BaseSprite.h"
#include "map/GameMapScene.h"
#include "support/HeapInUse.h"
#include "support/ScopedEnv.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

namespace {

constexpr int kFights = 100;
// Half the session on one level, half on the next: every fight lost on purpose but the last
// of each half.
constexpr int kFightsPerWin = kFights / 2;
// Frames the next fight's popup has been shown when the map is measured.
constexpr int kPopupFrames = 20;
constexpr double kHeapSlack = 0.05;

// A body's picture of each template's fight art, made and dropped: its pictures stay cached.
template <class Records> void cachePictures(const Records& records) {
    for (const auto& [uid, record] : records) {
        if (!record.artPacks)
            continue;
        const auto pack = record.artPacks->find(B2BaseSprite::kGameplayKey);
        if (pack != record.artPacks->end())
            (new BaseSprite(nullptr, pack->second))->release();
    }
}

void cacheEveryFightPicture() {
    const auto& templates =
        ResourcesPool::getInstance().getResource<TemplatesResource>(ResourcesPool::kTemplates, "");
    cachePictures(templates.getHeroTemplates());
    cachePictures(templates.getCreatureTemplates());
    cachePictures(templates.getLootTemplates());
    cachePictures(templates.getSkillTemplates());
    cachePictures(templates.getStaticTemplates());
}

TEST(LongSessionTest, AHundredFightsKeepTheObjectsTheStackAndTheHeapFlat) {
    testkit::TempFolder home;
    const testkit::ScopedEnv dataHome{"XDG_DATA_HOME", home.path() + "xdg"};
    std::ostringstream out, err;
    CommandLine line;
    line.mode = CommandLine::Mode::Headless;
    line.size = {1280.0f, 720.0f};
    line.dataFolder = home.path() + "saves/";
    {
        // The player has won the tutorial: the session is spent on the two levels after it,
        // whose data files the first fights load, so nothing new comes in later.
        GameSession session(GameSession::onContent(std::string(BOUNCE_CONTENT_DIR) + "/", line.dataFolder));
        auto& progress =
            ResourcesPool::getInstance().getResource<PlayerProgressResource>(ResourcesPool::kPlayerProgress, "");
        progress.addAttemptResult(GameIds::kTutorialLevel,
                                  AttemptResultObject("", 0, {}, LevelState::Success));
    }
    DesktopRunner runner(line, out, err);
    ASSERT_TRUE(runner.start()) << err.str();
    cacheEveryFightPicture();

    CampaignPlayer player;
    player.setStopAfterLosses(false);
    player.setShopping(false);
    player.setLosePolicy([](int fight) { return fight % kFightsPerWin != kFightsPerWin - 1; });

    engine::Director* director = engine::Director::getInstance();
    long objectsBefore = -1;
    std::map<std::string, std::size_t> heapAfterFirstOn; // by level
    int popupFrames = 0;
    int returns = 0;
    int compared = 0;
    std::size_t fightsMeasured = 0;
    while (player.getFights().size() < static_cast<std::size_t>(kFights) && !player.isDone()) {
        ASSERT_EQ(runner.runFrames(1), 1);
        player.frame();
        const GameMapScene* map = runningScreen<GameMapScene>();
        // Measured back on the map, settled, with the next fight offered: the same moment of
        // every return.
        popupFrames = map && map->getFightPopup()->isVisible() ? popupFrames + 1 : 0;
        if (popupFrames != kPopupFrames || player.getFights().empty() || player.getFights().size() == fightsMeasured)
            continue;
        fightsMeasured = player.getFights().size();
        ++returns;
        const auto& last = player.getFights().back();
        SCOPED_TRACE("back on the map after fight " + std::to_string(fightsMeasured) + " (" + last.levelId +
                     (last.won ? " won)" : " lost)"));
        ASSERT_EQ(director->getSceneCount(), 1u);
        ASSERT_EQ(map->getHudCount(), 0u);
        // The pictures of a level seen for the first time stay cached for the run.
        const long objects =
            engine::Ref::liveObjects() - static_cast<long>(engine::TextureCache::getInstance().size());
        // The decoded pictures of the levels seen so far stay cached too; the rest is measured.
        const auto heapNow = [] { return testkit::heapInUse() - engine::TextureCache::getInstance().pixelBytes(); };
        std::size_t& heapAfterFirst = heapAfterFirstOn[last.levelId];
        if (heapAfterFirst == 0)
            heapAfterFirst = heapNow();
        // A lost fight after a lost fight brings back the same map, with as many objects as
        // the return before (a win's return plays the level's farewell, which keeps a few).
        const bool lostTwice = fightsMeasured >= 2 && !last.won && !player.getFights()[fightsMeasured - 2].won;
        if (lostTwice && objectsBefore >= 0) {
            ASSERT_EQ(objects, objectsBefore);
            ++compared;
        }
        objectsBefore = objects;
        if (testkit::heapCountsBytes()) {
            const auto heap = static_cast<double>(heapNow());
            ASSERT_LE(heap, static_cast<double>(heapAfterFirst) * (1.0 + kHeapSlack));
            ASSERT_GE(heap, static_cast<double>(heapAfterFirst) * (1.0 - kHeapSlack));
        }
    }
    ASSERT_EQ(player.getFights().size(), static_cast<std::size_t>(kFights)) << player.getStopReason();
    int wins = 0;
    for (const auto& fight : player.getFights())
        wins += fight.won ? 1 : 0;
    // The fights meant to be lost now and then end in a win all the same.
    EXPECT_GE(wins, 2);
    EXPECT_LE(wins, kFights / 4);
    EXPECT_GE(returns, kFights - 1);
    EXPECT_GT(compared, kFights / 2);
}

} // namespace
