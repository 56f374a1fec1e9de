// The fight fills any window: drawn offscreen at a phone's, a desktop's, a landscape and the
// smallest window, the arena is on screen whole, with the hero and the finish line, and
// nothing at the picture's edges is the bare black of the window.
#include "RunnerFixture.h"
#include "WindowBox.h"

#include "AutoPlayer.h"

#include "fight/core/AB2BaseSprite.h"
#include "fight/core/GameBody.h"
#include "fight/play/WorldPlayPresenter.h"
#include "fight/screen/FightPlayAids.h"
#include "fight/screen/FightTopBar.h"
#include "fight/screen/WorldPlayScene.h"
#include "fight/sprites/B2BaseSprite.h"
#include "fight/sprites/BaseSprite.h"
#include "toolkit/RunningScreen.h"

#include "engine/base/Random.h"
#include "engine/files/Image.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"

#include <algorithm>
#include <string>
#include <vector>

using Mode = CommandLine::Mode;

namespace {

using windowtest::Box;
using windowtest::windowBox;

// The pictures a body's sprite draws.
void collectPictures(const engine::Node* node, std::vector<const engine::Node*>& out) {
    if (!node->isVisible())
        return;
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(node); sprite && sprite->getTexture())
        out.push_back(sprite);
    for (const engine::Node* child : node->getChildren())
        collectPictures(child, out);
}

// The pixels of one edge of the picture that are (nearly) black.
int blackPixels(const engine::Image& image, bool column, int at) {
    const auto& data = image.getData();
    const int length = column ? image.getHeight() : image.getWidth();
    int black = 0;
    for (int i = 0; i < length; ++i) {
        const int x = column ? at : i, y = column ? i : at;
        const std::size_t pixel = static_cast<std::size_t>(y * image.getWidth() + x) * 4;
        if (data[pixel] < 8 && data[pixel + 1] < 8 && data[pixel + 2] < 8)
            ++black;
    }
    return black;
}

class FightFillsWindowTest : public RunnerFixture, public ::testing::WithParamInterface<engine::Size> {
protected:
    testkit::TempFolder frames;
};

TEST_P(FightFillsWindowTest, TheWholeArenaIsOnScreenAndNothingAtTheEdgesIsBlack) {
    const engine::Size window = GetParam();
    engine::Random::seed(5489u);
    CommandLine line = commandLine(Mode::Png, "", window);
    line.level = "loc1.level01";
    line.autoplay = true;
    line.pngFile = frames.path() + "fight.png";
    ASSERT_TRUE(makeRunner(line).start()) << err.str();
    for (int frame = 0; frame < 1200 && runner->getAutoPlayer()->getLaunches() == 0; ++frame)
        runner->runFrames(1);
    EXPECT_EQ(runner->getAutoPlayer()->getLaunches(), 1) << "the fitted arena takes the drag";
    runner->runFrames(20);

    WorldPlayScene* fight = runningScreen<WorldPlayScene>();
    ASSERT_NE(fight, nullptr);
    WorldPlayPresenter* presenter = fight->getWorldPlayPresenter();
    const Box screen{0.0f, 0.0f, window.width, window.height};

    // The arena's walls (the physics frame and the walls' half unit around it), on screen
    // through the game layer's fit.
    const float ratio = static_cast<float>(BaseSprite::PTM_RATIO);
    const engine::Vec2 origin(static_cast<float>(BaseSprite::X_OFFSET),
                              static_cast<float>(BaseSprite::Y_OFFSET));
    const engine::Rect frame = WorldPlayPresenter::kFrame;
    const engine::AffineTransform toWindow =
        fight->getLayer(WorldBaseScene::kGameLayer)->getNodeToWorldTransform();
    const engine::Vec2 low =
        toWindow.apply(origin + engine::Vec2(frame.getMinX() - 0.5f, frame.getMinY() - 0.5f) * ratio);
    const engine::Vec2 high =
        toWindow.apply(origin + engine::Vec2(frame.getMaxX() + 0.5f, frame.getMaxY() + 0.5f) * ratio);
    const Box arena{low.x, low.y, high.x, high.y};
    EXPECT_TRUE(screen.contains(arena, 0.5f)) << "the arena " << arena << " leaves the window";

    // The hero is in the arena, and its pictures, the finish line's and the walls' are in the
    // window.
    ASSERT_FALSE(presenter->getPlayers().empty());
    auto* hero = dynamic_cast<B2BaseSprite*>((*presenter->getPlayers().begin())->getSprite());
    ASSERT_NE(hero, nullptr);
    EXPECT_TRUE(arena.contains(windowBox(hero), 0.5f)) << "the hero " << windowBox(hero);
    std::vector<GameBody*> bodies(presenter->getStatics().begin(), presenter->getStatics().end());
    bodies.push_back(*presenter->getPlayers().begin());
    bodies.push_back(presenter->getCreatureFinish());
    int pictureCount = 0;
    for (GameBody* body : bodies) {
        auto* sprite = dynamic_cast<B2BaseSprite*>(body->getSprite());
        ASSERT_NE(sprite, nullptr);
        std::vector<const engine::Node*> pictures;
        collectPictures(sprite, pictures);
        pictureCount += static_cast<int>(pictures.size());
        for (const engine::Node* picture : pictures)
            EXPECT_TRUE(screen.contains(windowBox(picture), 0.5f))
                << sprite->getName() << ": picture " << windowBox(picture) << " leaves the window";
    }
    EXPECT_GE(pictureCount, 2) << "the hero's and the finish line's pictures";
    // As large as fits: it reaches two opposite sides of the window but for a margin.
    const float widthShare = (arena.right - arena.left) / window.width;
    const float heightShare = (arena.top - arena.bottom) / window.height;
    EXPECT_GT(std::max(widthShare, heightShare), 0.75f) << "the arena " << arena;
    // The pause button is clear of the arena.
    EXPECT_FALSE(windowBox(fight->getPauseButton()).overlaps(arena))
        << "pause " << windowBox(fight->getPauseButton()) << " over the arena " << arena;
    EXPECT_TRUE(screen.contains(windowBox(fight->getPauseButton()), 0.5f));
    // So is the top bar, which is in the window and clear of the pause button too.
    ASSERT_NE(fight->getTopBar(), nullptr);
    const Box bar = windowBox(fight->getTopBar());
    EXPECT_FALSE(bar.overlaps(arena)) << "the top bar " << bar << " over the arena " << arena;
    EXPECT_FALSE(bar.overlaps(windowBox(fight->getPauseButton()))) << "the top bar " << bar;
    // Nor does it reach under the play aids' buttons, which come up beside the pause mid-flight.
    for (const engine::Button* aid :
         {fight->getPlayAids()->getFastForwardButton(), fight->getPlayAids()->getRecallButton()}) {
        EXPECT_FALSE(bar.overlaps(windowBox(aid))) << "the top bar " << bar << " under " << windowBox(aid);
        EXPECT_TRUE(screen.contains(windowBox(aid), 0.5f)) << windowBox(aid);
    }
    EXPECT_TRUE(screen.contains(bar, 0.5f)) << "the top bar " << bar;

    ASSERT_TRUE(runner->finish()) << err.str();
    engine::Image picture;
    ASSERT_TRUE(picture.initWithImageFile(line.pngFile));
    ASSERT_EQ(picture.getWidth(), static_cast<int>(window.width));
    ASSERT_EQ(picture.getHeight(), static_cast<int>(window.height));
    for (const bool column : {true, false})
        for (const int at : {0, (column ? picture.getWidth() : picture.getHeight()) - 1})
            EXPECT_EQ(blackPixels(picture, column, at), 0) << (column ? "column " : "row ") << at;
}

INSTANTIATE_TEST_SUITE_P(Windows, FightFillsWindowTest,
                         ::testing::Values(engine::Size{1080.0f, 1920.0f}, engine::Size{607.0f, 1080.0f},
                                           engine::Size{1280.0f, 720.0f}, engine::Size{320.0f, 480.0f}),
                         [](const ::testing::TestParamInfo<engine::Size>& param) {
                             return std::to_string(static_cast<int>(param.param.width)) + "x" +
                                    std::to_string(static_cast<int>(param.param.height));
                         });

} // namespace
