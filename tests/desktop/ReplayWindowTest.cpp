// A fight recorded in a real window, played with the mouse, plays back headless to the same end:
// the same outcome, turns, coins and position hash.
#include "WindowFixture.h"

#include "ReplayRun.h"

#include "fight/headless/FightReplay.h"
#include "fight/headless/LowestEnemyAim.h"
#include "fight/play/WorldPlayPresenter.h"
#include "fight/screen/LosePopup2.h"
#include "fight/screen/WinPopup2.h"
#include "fight/screen/WorldPlayScene.h"
#include "toolkit/RunningScreen.h"

#include <sstream>

using Mode = CommandLine::Mode;

namespace {

using ReplayWindowTest = WindowFixture;

TEST_F(ReplayWindowTest, AFightRecordedInTheWindowPlaysBackHeadlessToTheSameHash) {
    const std::string file = dataHome.path() + "fight.replay.json";
    CommandLine line = commandLine(Mode::Window);
    line.level = "loc1.level02";
    line.recordFile = file;
    ASSERT_TRUE(makeRunner(line).start()) << err.str();
    runner->runFrames(1);
    WorldPlayScene* fight = runningScreen<WorldPlayScene>();
    ASSERT_NE(fight, nullptr);
    WorldPlayPresenter* presenter = fight->getWorldPlayPresenter();
    const LowestEnemyAim aim(*presenter);
    // A drag whose touch the display cancels launches nothing and is made again, as in the
    // fixture's own play; its touches are recorded all the same.
    int launches = 0;
    int drags = 0;
    for (int frame = 0; frame < 12000 && !fight->getWinPopup()->isVisible() && !fight->getLosePopup()->isVisible();
         ++frame) {
        if (presenter->isAiming()) {
            for (int attempt = 0; attempt < 3 && presenter->isAiming(); ++attempt, ++drags)
                dragToAim(aim(launches));
            ASSERT_FALSE(presenter->isAiming()) << "three drags of turn " << launches << " launched nothing";
            ++launches;
        }
        runner->runFrames(1);
    }
    ASSERT_GT(launches, 0);
    runner->runFrames(2);
    EXPECT_NE(out.str().find("record: the fight's "), std::string::npos) << out.str() << err.str();
    EXPECT_TRUE(runner->finish()) << err.str();
    runner.reset();

    std::string error;
    const std::optional<FightReplay> recorded = FightReplay::load(file, error);
    ASSERT_TRUE(recorded.has_value()) << error;
    EXPECT_EQ(recorded->level, "loc1.level02");
    // Six touches a drag: pressed, four moves, lifted; a cancelled drag may have fewer. The
    // window's own event queue now and then adds one more (seen once in a loaded run: 49 for
    // 8 drags); the replay below shows that whatever was recorded plays back the same.
    EXPECT_GE(recorded->touches.size(), static_cast<std::size_t>(6 * launches));
    EXPECT_LE(recorded->touches.size(), static_cast<std::size_t>(6 * drags + 2));
    EXPECT_EQ(recorded->end->turns, launches);

    CommandLine replay = commandLine(Mode::Headless);
    replay.replayFile = file;
    std::ostringstream playedOut, playedErr;
    EXPECT_EQ(ReplayRun(replay, playedOut, playedErr).run(), ReplayRun::kExitSame) << playedOut.str() << playedErr.str();
    EXPECT_NE(playedOut.str().find("replay: the same end as the recording"), std::string::npos) << playedOut.str();
}

} // namespace
