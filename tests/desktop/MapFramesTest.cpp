#include "RunnerFixture.h"

#include "map/AUnitView.h"
#include "map/GameMapPresenter.h"
#include "map/GameMapScene.h"
#include "map/HeroUnit.h"
#include "map/UnitView.h"
#include "toolkit/RunningScreen.h"

#include "base/ScaledValue.h"
#include "base/UniResourcesHelper.h"
#include "engine/files/Image.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"

#include <cmath>
#include <cstdlib>

using Mode = CommandLine::Mode;

namespace {

struct Profile {
    const char* folder;
    engine::Size window;
};

// The shipped world map drawn offscreen at three display profiles, as a new player sees it.
class MapFramesTest : public RunnerFixture {
protected:
    testkit::TempFolder frames;
};

TEST_F(MapFramesTest, TheMapDrawsWithTheHeroInSightAtEveryProfile) {
    const Profile profiles[] = {{"res_m", {480, 854}}, {"res_xl", {720, 1280}}, {"res_4xl", {1440, 2560}}};
    for (const Profile& profile : profiles) {
        SCOPED_TRACE(profile.folder);
        CommandLine line = commandLine(Mode::Png, "", profile.window);
        line.map = true;
        line.pngFile = frames.path() + profile.folder + ".png";
        ASSERT_TRUE(makeRunner(line).start()) << err.str();
        runner->runFrames(30);
        auto* map = runningScreen<GameMapScene>();
        ASSERT_NE(map, nullptr);
        const GameMapPresenter& presenter = *map->getPresenter();
        ASSERT_NE(presenter.getHero(), nullptr);
        // The hero's cell shows inside the window, clear of its edges (the view moves toward the
        // island's middle from the island's corner it starts on; MapEffectsTest shows how far).
        const engine::Vec2 hero =
            map->getMapNode()->convertToWorldSpace(presenter.getProjection().coorFromPos(presenter.getHero()->getPosition()));
        EXPECT_GE(hero.x, scaledValue(GameMapScene::kFramingSide) - 1.0f);
        EXPECT_LE(hero.x, profile.window.width - scaledValue(GameMapScene::kFramingSide) + 1.0f);
        EXPECT_GE(hero.y, scaledValue(GameMapScene::kFramingBottom) - 1.0f);
        EXPECT_LE(hero.y, profile.window.height - scaledValue(GameMapScene::kFramingTop) + 1.0f);
        // Cells are as wide as the profile's scale makes them.
        EXPECT_NEAR(presenter.getProjection().getHalfWidth(), 480.0f * UniResourcesHelper::getInstance()->getScale(),
                    0.5f);
        auto* heroView = dynamic_cast<UnitView*>(presenter.getHeroView());
        ASSERT_NE(heroView, nullptr);
        ASSERT_NE(heroView->getButton("main"), nullptr);
        EXPECT_GT(heroView->getButton("main")->getContentSize().width, 0.0f) << "the hero's map picture is missing";
        EXPECT_TRUE(runner->finish());

        engine::Image picture;
        ASSERT_TRUE(picture.initWithImageFile(line.pngFile));
        ASSERT_EQ(picture.getWidth(), static_cast<int>(profile.window.width));
        // The middle of the picture is the map, not the white of the screen behind it.
        const auto& pixels = picture.getData();
        const std::size_t middle =
            (static_cast<std::size_t>(profile.window.height / 2) * static_cast<std::size_t>(picture.getWidth()) +
             static_cast<std::size_t>(profile.window.width / 2)) *
            4;
        EXPECT_FALSE(pixels[middle] > 250 && pixels[middle + 1] > 250 && pixels[middle + 2] > 250);
    }
}

} // namespace
