#include "RunnerFixture.h"

#include "AutoPlayer.h"

#include "fight/WorldPlayPresenter.h"
#include "fight_view/PausePopup2.h"
#include "fight_view/WinPopup2.h"
#include "fight_view/WorldPlayScene.h"

#include "engine/ui/Button.h"
#include "support/Gestures.h"

using Mode = CommandLine::Mode;

namespace {

// The runner's fight drawn offscreen (no display needed), taps sent through the director.
class FightRunnerTest : public RunnerFixture {
protected:
    WorldPlayScene* open(const std::string& level) {
        CommandLine line = commandLine(Mode::Png, "", {480, 854});
        line.level = level;
        line.pngFile = dataHome.path() + "fight.png";
        EXPECT_TRUE(makeRunner(line).start()) << err.str();
        runner->runFrames(1);
        return AutoPlayer::runningFight();
    }
    void tapOn(const engine::Node* button) {
        const engine::Vec2 at = centreOf(button);
        testkit::touchDown(at);
        runner->runFrames(1);
        testkit::touchUp(at);
        runner->runFrames(1);
    }
};

// Until the world map exists, leaving a fight for it starts the level again and says so.
TEST_F(FightRunnerTest, TheMapButtonsStartTheLevelAgainUntilTheMapExists) {
    WorldPlayScene* fight = open("loc1.level02");
    ASSERT_NE(fight, nullptr);
    fight->getWorldPlayPresenter()->win(3);
    runner->runFrames(40);
    tapOn(fight->getWinPopup()->getContinueButton());
    runner->runFrames(1);
    EXPECT_NE(out.str().find("map: the world map is not built yet, so loc1.level02 starts again "
                             "(lvl_coins=3, lvl_win_id=loc1.level02)"),
              std::string::npos)
        << out.str();
    WorldPlayScene* again = AutoPlayer::runningFight();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getLevelId(), "loc1.level02");
    EXPECT_FALSE(again->getWinPopup()->isVisible()) << "a fresh fight";
    EXPECT_FALSE(again->getBackShadow()->isVisible());
    EXPECT_EQ(director().getSceneCount(), 1u) << "one screen, not a pile";

    // And from the pause, with no result.
    tapOn(again->getPauseButton());
    runner->runFrames(40);
    tapOn(again->getPausePopup()->getMapButton());
    runner->runFrames(1);
    EXPECT_NE(out.str().find("starts again (left from the pause)"), std::string::npos) << out.str();
    ASSERT_NE(AutoPlayer::runningFight(), nullptr);
    EXPECT_FALSE(AutoPlayer::runningFight()->isPaused()) << "a fresh fight";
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
    EXPECT_EQ(runner->getAutoPlayer()->getLaunches(), 1);
    EXPECT_FALSE(AutoPlayer::runningFight()->getWorldPlayPresenter()->isAiming());
    EXPECT_TRUE(runner->finish());
}

} // namespace
