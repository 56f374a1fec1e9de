/*
 * Steps fights through the runner in its picture mode and checks how they are left for the map and
 * when autoplay launches the hero. The fixture starts a run of one level and gives back the fight
 * on screen, and a tap is spread over frames so the screen can react to it. The autoplay tests
 * build their own command line, because the flag has to be set before the start. A run is ended
 * with finish before the next one is opened on the same fixture.
 */
#include "RunnerFixture.h"

#include "AutoPlayer.h"

#include "fight/play/WorldPlayPresenter.h"
#include "fight/screen/PausePopup2.h"
#include "fight/screen/WinPopup2.h"
#include "fight/screen/WorldPlayScene.h"
#include "map/GameMapScene.h"
#include "toolkit/RunningScreen.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "support/Gestures.h"

using Mode = CommandLine::Mode;

namespace {

// The runner's fight drawn offscreen (no display needed), taps sent through the director.
class FightRunnerTest : public RunnerFixture {
protected:
    // The start is checked with EXPECT because gtest's fatal asserts need a void function. The
    // result is null when another screen is running, so callers assert on it first.
    WorldPlayScene* open(const std::string& level) {
        CommandLine line = commandLine(Mode::Png, "", {480, 854});
        line.level = level;
        line.pngFile = dataHome.path() + "fight.png";
        EXPECT_TRUE(makeRunner(line).start()) << err.str();
        runner->runFrames(1);
        return runningScreen<WorldPlayScene>();
    }
    // The centre is taken before the press, so the release lands on the same point even if the
    // button moves in the frame between.
    void tapOn(const engine::Node* button) {
        const engine::Vec2 at = centreOf(button);
        testkit::touchDown(at);
        runner->runFrames(1);
        testkit::touchUp(at);
        runner->runFrames(1);
    }
};

// The win popup's and the pause's map buttons lead from a fight of the runner to the world
// map, one screen on the stack.
TEST_F(FightRunnerTest, TheMapButtonsLeadToTheWorldMap) {
    WorldPlayScene* fight = open("loc1.level02");
    ASSERT_NE(fight, nullptr);
    fight->getWorldPlayPresenter()->win(3);
    runner->runFrames(40);
    tapOn(fight->getWinPopup()->getContinueButton());
    runner->runFrames(1);
    EXPECT_EQ(runningScreen<WorldPlayScene>(), nullptr);
    EXPECT_NE(runningScreen<GameMapScene>(), nullptr);
    EXPECT_EQ(director().getSceneCount(), 1u) << "one screen, not a pile";
    EXPECT_TRUE(runner->finish());

    fight = open("loc1.level02");
    ASSERT_NE(fight, nullptr);
    tapOn(fight->getPauseButton());
    runner->runFrames(40);
    tapOn(fight->getPausePopup()->getMapButton());
    runner->runFrames(1);
    EXPECT_EQ(runningScreen<WorldPlayScene>(), nullptr);
    EXPECT_NE(runningScreen<GameMapScene>(), nullptr);
    EXPECT_TRUE(runner->finish());
}

TEST_F(FightRunnerTest, AutoplayLaunchesTheHeroOnceTheFightWaitsForIt) {
    CommandLine line = commandLine(Mode::Png, "", {480, 854});
    line.level = "loc1.level01";
    line.autoplay = true;
    line.pngFile = dataHome.path() + "fight.png";
    ASSERT_TRUE(makeRunner(line).start()) << err.str();
    ASSERT_NE(runner->getAutoPlayer(), nullptr);
    for (int frame = 0; frame < 1200 && runner->getAutoPlayer()->getLaunches() == 0; ++frame)
        runner->runFrames(1);
    // The loop also ends after 1200 frames without a launch, so this count tells a launch from a
    // timeout.
    EXPECT_EQ(runner->getAutoPlayer()->getLaunches(), 1);
    EXPECT_FALSE(runningScreen<WorldPlayScene>()->getWorldPlayPresenter()->isAiming());
    EXPECT_TRUE(runner->finish());
}

TEST_F(FightRunnerTest, AutoplayWithoutALevelPlaysTheFightTheGameLeadsTo) {
    CommandLine line = commandLine(Mode::Png, "", {480, 854});
    line.autoplay = true;
    line.pngFile = dataHome.path() + "fight.png";
    ASSERT_TRUE(makeRunner(line).start()) << err.str();
    ASSERT_NE(runner->getAutoPlayer(), nullptr);
    // No level is named, so the run gets a higher limit to reach a fight by itself.
    for (int frame = 0; frame < 1500 && runner->getAutoPlayer()->getLaunches() == 0; ++frame)
        runner->runFrames(1);
    EXPECT_EQ(runner->getAutoPlayer()->getLaunches(), 1);
    ASSERT_NE(runningScreen<WorldPlayScene>(), nullptr);
    EXPECT_EQ(runningScreen<WorldPlayScene>()->getLevelId(), "loc1.tutorial");
    EXPECT_TRUE(runner->finish());
}

} // namespace
