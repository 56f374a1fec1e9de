/*
 * Plays the shipped world map in a real window by mouse clicks and pushed key events. SetUp writes
 * a starting progress file, starts the runner on the map and keeps a pointer to its scene. The
 * test then goes step by step, each relying on the screen the last one left: walk to a level,
 * leave its popup, buy a hero, read the saved progress back. Frames are run after each click or
 * key so that the game can act on it.
 */
#include "WindowFixture.h"

#include "map/BasePixel.h"
#include "map/BaseUnit.h"
#include "map/GameMapPresenter.h"
#include "map/GameMapScene.h"
#include "map/HeroDetailsPopup2.h"
#include "map/HeroUnit.h"
#include "map/HerosListPopup2.h"
#include "map/PixelFactory.h"
#include "map/UnitView.h"
#include "toolkit/RunningScreen.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "fight/screen/FightPopup2.h"
#include "resources/PlayerProgressResource.h"

#include <fstream>
#include <vector>

using Mode = CommandLine::Mode;

namespace {

// The world map of the shipped content in a real window, played with the mouse: the progress
// starts with 50 coins and the hero on the map's start cell (1, 1), next to the tutorial's
// marker at (3, 1).
class MapWindowTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // A skip in the base SetUp returns only from that function, so the rest of this one has to
        // be left by hand.
        if (IsSkipped())
            return;
        PlayerProgressResource start;
        start.coins = 50;
        // The file has to be there before the runner starts. The stream is a temporary, so it is
        // flushed and closed at the end of this statement.
        std::ofstream(dataHome.write("bounce-arena/GameObjects/PlayerProgress.json", "")) << start.toJson();
        CommandLine line = commandLine(Mode::Window);
        line.map = true;
        ASSERT_TRUE(makeRunner(line).start()) << err.str();
        runner->runFrames(2);
        map = runningScreen<GameMapScene>();
        ASSERT_NE(map, nullptr);
    }

    GameMapPresenter& presenter() const { return *map->getPresenter(); }
    engine::Vec3 heroAt() const { return presenter().getHero()->getPosition(); }
    // A point on the upper part of a unit's main picture.
    engine::Vec2 markerPoint(int x, int y, UnitType type) const {
        // The cell must exist and hold a unit of this type, as both pointers are followed
        // unchecked.
        BaseUnit* unit = presenter().getFactory().getBasePixel(x, y)->getUnit(type);
        const engine::Button* button = static_cast<UnitView*>(unit->getView())->getButton("main");
        const engine::Size size = button->getContentSize();
        return button->convertToWorldSpace({0.5f * size.width, 0.8f * size.height});
    }
    void clickOn(const engine::Node* node) { click(centreOf(node)); }
    void frames(int count) { runner->runFrames(count); }
    // Queues a key press and its release; SDL hands them over only when the event queue is next
    // read, so run frames afterwards.
    static void pressEscape() {
        for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event event{};
            event.type = type;
            event.key.keysym.sym = SDLK_ESCAPE;
            ASSERT_EQ(SDL_PushEvent(&event), 1);
        }
    }

    GameMapScene* map = nullptr; // owned by the running scene
};

TEST_F(MapWindowTest, ALevelTapWalksToItsFightPopupAndAHeroBoughtInTheShopIsSaved) {
    ASSERT_EQ(heroAt(), (engine::Vec3{1, 1, 0}));
    click(markerPoint(3, 1, eLevel));
    std::vector<engine::Vec3> walked{heroAt()};
    // The walk has at most 150 frames to bring up the popup. Only changes of position are kept, so
    // a hero standing still for many frames adds one entry.
    for (int i = 0; i < 150 && !map->getFightPopup()->isVisible(); ++i) {
        frames(1);
        if (heroAt() != walked.back())
            walked.push_back(heroAt());
    }
    // One step: the hero stops on the cell before the marker at (3, 1) and does not enter the
    // marker's own.
    EXPECT_EQ(walked, (std::vector<engine::Vec3>{{1, 1, 0}, {2, 1, 0}}));
    ASSERT_TRUE(map->getFightPopup()->isVisible());

    pressEscape();
    frames(20);
    EXPECT_FALSE(map->getShade()->isVisible());
    clickOn(map->getHeroesButton());
    frames(40);
    ASSERT_TRUE(map->getHerosListPopup()->isVisible());
    clickOn(map->getHerosListPopup()->getPlaces()[1]);
    frames(40);
    HeroDetailsPopup2* details = map->getHeroDetailsPopup();
    ASSERT_TRUE(details->isVisible());
    ASSERT_TRUE(details->getBuyPriceButton()->isVisible());
    clickOn(details->getBuyButton());
    frames(2);
    EXPECT_EQ(presenter().getHero()->getHeroId(), "hero2");

    PlayerProgressResource onDisk;
    // A fresh object loaded from disk shows what was saved, not what the running game holds in
    // memory.
    onDisk.load("");
    // 50 coins at the start less 30 left makes the hero's price 20.
    EXPECT_FLOAT_EQ(onDisk.coins, 30.0f);
    EXPECT_TRUE(onDisk.isHeroGained("hero2"));
    EXPECT_EQ(onDisk.currentHeroUid, "hero2");
    EXPECT_TRUE(runner->finish());
}

} // namespace
