/*
 * Plays fights in an SDL window with mouse clicks and key events, and checks what the player sees
 * and what the map is given. The map is swapped for an empty scene whose factory writes down its
 * arguments, so the hand-over can be checked without the map itself. The factory goes in between
 * making the runner and starting it, and the fight pointer is good only while its scene runs.
 */
#include "WindowFixture.h"

#include "AutoPlayer.h"

#include "fight/headless/LowestEnemyAim.h"
#include "fight/play/WorldPlayPresenter.h"
#include "fight/screen/LosePopup2.h"
#include "fight/screen/WinPopup2.h"
#include "fight/screen/WorldPlayScene.h"
#include "toolkit/RunningScreen.h"

#include "engine/base/Random.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"

#include <map>
#include <string>
#include <vector>

using Mode = CommandLine::Mode;

namespace {

// A fight of the shipped content in a real window, played with the mouse.
class FightWindowTest : public WindowFixture {
protected:
    void open(const std::string& level) {
        CommandLine line = commandLine(Mode::Window);
        line.level = level;
        makeRunner(line).setMapSceneFactory([this](const std::map<std::string, std::string>& arguments) {
            mapArguments.push_back(arguments);
            return engine::Scene::create();
        });
        ASSERT_TRUE(runner->start()) << err.str();
        runner->runFrames(1);
        fight = runningScreen<WorldPlayScene>();
        ASSERT_NE(fight, nullptr);
    }

    void clickOn(const engine::Node* button) { click(centreOf(button)); }

    WorldPlayScene* fight = nullptr; // owned by the running scene
    std::vector<std::map<std::string, std::string>> mapArguments;
};

TEST_F(FightWindowTest, AWholeLevelPlayedWithTheMouseEndsOnTheWinPopupWhoseButtonReachesTheMap) {
    engine::Random::seed(5489u);
    open("loc1.level01");
    WorldPlayPresenter* presenter = fight->getWorldPlayPresenter();
    ASSERT_NE(presenter, nullptr);
    // Counted before the play, so that zero standing enemies at the end means they fell and not
    // that the level had none.
    const int enemies = LowestEnemyAim::countStandingEnemies(*presenter);
    ASSERT_GT(enemies, 0);

    const Played played = playUntilWon(*fight, 12000);
    ASSERT_TRUE(fight->getWinPopup()->isVisible()) << played.launches << " launches, " << played.retries << " retries";
    EXPECT_EQ(LowestEnemyAim::countStandingEnemies(*presenter), 0);
    EXPECT_GE(played.launches, 1);
    EXPECT_TRUE(fight->getBackShadow()->isVisible());

    // Past the pop-in, the popup's one button leaves for the map with the result.
    runner->runFrames(40);
    // Read before the click, since the presenter comes from the fight that the click leaves.
    const int coins = presenter->getResultCoins();
    clickOn(fight->getWinPopup()->getContinueButton());
    runner->runFrames(2);
    ASSERT_EQ(mapArguments.size(), 1u);
    EXPECT_EQ(mapArguments[0], (std::map<std::string, std::string>{{"lvl_win_id", "loc1.level01"},
                                                                   {"lvl_coins", std::to_string(coins)}}));
    EXPECT_EQ(runningScreen<WorldPlayScene>(), nullptr) << "the map took the fight's place";
    EXPECT_TRUE(runner->finish());
}

TEST_F(FightWindowTest, EscapeIsTheBackKeyThatPausesAndClosesThePause) {
    open("loc1.level01");
    runner->runFrames(2);
    // The first press pauses the fight and the second, made while it is paused, resumes it.
    for (const bool paused : {true, false}) {
        for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            // Zeroing the event leaves the key's repeat field at 0, so the key down counts as a
            // fresh press.
            SDL_Event event{};
            event.type = type;
            event.key.keysym.sym = SDLK_ESCAPE;
            // SDL_PushEvent gives 1 when the event was queued, 0 when a filter dropped it and a
            // negative number on an error.
            ASSERT_EQ(SDL_PushEvent(&event), 1);
        }
        runner->runFrames(2);
        EXPECT_EQ(fight->isPaused(), paused);
        EXPECT_EQ(fight->getBackShadow()->isVisible(), paused);
    }
    EXPECT_TRUE(runner->finish());
}

TEST_F(FightWindowTest, AnUnknownLevelStopsTheStartAndListsTheLevels) {
    CommandLine line = commandLine(Mode::Window);
    line.level = "loc9.level01";
    EXPECT_EQ(makeRunner(line).run(), DesktopRunner::kExitUsage);
    EXPECT_NE(err.str().find("no level 'loc9.level01'"), std::string::npos) << err.str();
    // Only the head of the level list is compared, so levels added after the first two do not
    // break the check.
    EXPECT_NE(err.str().find("(levels: loc1.tutorial, loc1.level01,"), std::string::npos) << err.str();
}

} // namespace
