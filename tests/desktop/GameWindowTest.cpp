// The game in a real window from its first screen, played with the mouse through SDL's own
// event queue: the splash, a click, the tutorial fight won by drags, the win popup's button,
// the world map.
#include "WindowFixture.h"

#include "AutoPlayer.h"

#include "app/SplashScene.h"
#include "fight/WorldPlayPresenter.h"
#include "fight/headless/LowestEnemyAim.h"
#include "fight_view/WinPopup2.h"
#include "fight_view/WorldPlayScene.h"
#include "map/GameMapScene.h"
#include "resources/PlayerProgressResource.h"
#include "resources/ResourcesPool.h"

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"

namespace {

using Mode = CommandLine::Mode;

constexpr int kFightFrames = 60 * 60 * 2;

class GameWindowTest : public WindowFixture {
protected:
    template <class Screen> Screen* running() {
        engine::Scene* scene = director().getRunningScene();
        return scene && !scene->getChildren().empty() ? dynamic_cast<Screen*>(scene->getChildren().front())
                                                      : nullptr;
    }

    // A drag with the left button held that aims the hero at `angle`; a frame after each event.
    void dragToAim(float angle) {
        const engine::Size window = director().getWinSize();
        const engine::Vec2 from{0.5f * window.width, 0.5f * window.height};
        const engine::Vec2 to = AutoPlayer::dragEnd(from, angle);
        mouseButton(true, from);
        runner->runFrames(1);
        for (int i = 1; i <= 4; ++i) {
            mouseMotion(from + (to - from) * (static_cast<float>(i) / 4.0f));
            runner->runFrames(1);
        }
        mouseButton(false, to);
        runner->runFrames(1);
    }
};

TEST_F(GameWindowTest, SplashClickTutorialWonByTheMouseWinPopupAndTheMap) {
    CommandLine line = commandLine(Mode::Window);
    line.noOptions = true;
    line.dataFolder = dataHome.path() + "saves/";
    ASSERT_TRUE(makeRunner(line).start()) << err.str();
    runner->runFrames(30);
    SplashScene* splash = running<SplashScene>();
    ASSERT_NE(splash, nullptr);
    click(centreOf(splash->getButton()));
    runner->runFrames(2);

    WorldPlayScene* fight = running<WorldPlayScene>();
    ASSERT_NE(fight, nullptr) << "the click leaves the splash for the tutorial";
    EXPECT_EQ(fight->getLevelId(), "loc1.tutorial");
    int turn = 0;
    for (int frame = 0; frame < kFightFrames && !fight->getWinPopup()->isVisible(); ++frame) {
        WorldPlayPresenter* presenter = fight->getWorldPlayPresenter();
        if (presenter->isAiming() && !fight->getBackShadow()->isVisible())
            dragToAim(LowestEnemyAim(*presenter)(turn++));
        else
            runner->runFrames(1);
    }
    ASSERT_TRUE(fight->getWinPopup()->isVisible()) << "the tutorial is won by " << turn << " drags";
    runner->runFrames(40); // the popup pops in
    click(centreOf(fight->getWinPopup()->getContinueButton()));
    runner->runFrames(3);

    ASSERT_NE(running<GameMapScene>(), nullptr);
    EXPECT_EQ(director().getSceneCount(), 1u);
    const auto& progress =
        ResourcesPool::getInstance().getResource<PlayerProgressResource>(ResourcesPool::kPlayerProgress, "");
    EXPECT_EQ(progress.getLevelProgress("loc1.tutorial").state, LevelState::Success);
    runner->runFrames(30);
    EXPECT_TRUE(runner->finish());
}

} // namespace
