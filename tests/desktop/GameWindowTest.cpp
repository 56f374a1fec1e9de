#include "WindowFixture.h"

#include "app/SplashPresenter.h"
#include "app/SplashScene.h"
#include "host/desktop/DesktopPlatformBridge.h"
#include "map/GameMapScene.h"
#include "resources/PlayerProgressResource.h"
#include "toolkit/RunningScreen.h"

#include "engine/base/Random.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

using Mode = CommandLine::Mode;

namespace {

// The game in a real window from its very start, as a new player meets it: every step is a
// mouse event in SDL's own queue, handled by the window as the window system's would be.
class GameWindowTest : public WindowFixture {
protected:
    // The screens reported to analytics, in order, each once per showing.
    std::vector<std::string> screensShown() const {
        std::vector<std::string> screens;
        for (const auto& event : runner->getBridge()->events())
            if (event.method == "sendView" && !event.args.empty() &&
                (screens.empty() || screens.back() != event.args[0]))
                screens.push_back(event.args[0]);
        return screens;
    }

    // Runs frames until `done` holds or `limit` frames have run; the frames run.
    template <typename Done>
    int framesUntil(Done done, int limit) {
        int frames = 0;
        while (frames < limit && !done())
            frames += runner->runFrames(1);
        return frames;
    }

    testkit::TempFolder data; // the throwaway progress of --data
};

TEST_F(GameWindowTest, ANewPlayerTapsTheSplashWinsTheTutorialByMouseAndReachesTheMap) {
    engine::Random::seed(5489u);
    CommandLine line = commandLine(Mode::Window);
    line.dataFolder = data.path();
    ASSERT_TRUE(makeRunner(line).start()) << err.str();

    // The splash first; a tap well before its two seconds leaves at once for the tutorial.
    runner->runFrames(2);
    SplashScene* splash = runningScreen<SplashScene>();
    ASSERT_NE(splash, nullptr) << "the game opens on its splash";
    click(centreOf(splash->getButton()));
    const int splashFrames = framesUntil([] { return runningScreen<WorldPlayScene>() != nullptr; }, 30);
    ASSERT_LT(splashFrames, 30) << "the tap on the splash led nowhere";
    EXPECT_EQ(runningScreen<SplashScene>(), nullptr);
    EXPECT_EQ(director().getSceneCount(), 1u) << "the tutorial replaces the splash";
    EXPECT_TRUE(director().getSceneFade().isRunning()) << "the window fades from the splash's picture";

    // The tutorial, played with mouse drags to its win popup.
    WorldPlayScene* fight = runningScreen<WorldPlayScene>();
    ASSERT_NE(fight, nullptr);
    const Played played = playUntilWon(*fight, 12000);
    ASSERT_TRUE(fight->getWinPopup()->isVisible()) << played.launches << " launches, " << played.retries
                                                   << " retries";
    EXPECT_GE(played.launches, 1);
    EXPECT_EQ(LowestEnemyAim::countStandingEnemies(*fight->getWorldPlayPresenter()), 0);

    // Past its pop-in, the popup's button leads to the game's own map, the one screen left.
    runner->runFrames(40);
    click(centreOf(fight->getWinPopup()->getContinueButton()));
    ASSERT_LT(framesUntil([this] { return runningScreen<GameMapScene>() != nullptr; }, 30), 30)
        << "the win popup's button led nowhere";
    EXPECT_EQ(runningScreen<WorldPlayScene>(), nullptr);
    EXPECT_EQ(director().getSceneCount(), 1u);
    runner->runFrames(30);
    GameMapScene* map = runningScreen<GameMapScene>();
    ASSERT_NE(map, nullptr);
    ASSERT_NE(map->getPresenter(), nullptr);
    EXPECT_TRUE(map->getHeroesButton()->isVisible());

    // The screens in the order the player saw them.
    const std::vector<std::string> screens = screensShown();
    std::vector<std::string> expected{SplashPresenter::kScreenName, "screen_tutorial", "screen_win", "screen_map"};
    std::vector<std::string> seen;
    for (const std::string& screen : screens)
        if (std::find(expected.begin(), expected.end(), screen) != expected.end() &&
            std::find(seen.begin(), seen.end(), screen) == seen.end())
            seen.push_back(screen);
    EXPECT_EQ(seen, expected);

    // The won tutorial is saved in the folder of --data, and only there.
    PlayerProgressResource onDisk;
    onDisk.load("");
    EXPECT_EQ(onDisk.getLevelProgress(SplashScene::kTutorialLevel).state, LevelState::Success);
    EXPECT_TRUE(std::filesystem::is_regular_file(data.path() + "GameObjects/PlayerProgress.json"));
    EXPECT_TRUE(runner->finish());
    EXPECT_FALSE(std::filesystem::exists(dataHome.path() + "bounce-arena")) << "the player's own folder is untouched";
}

} // namespace
