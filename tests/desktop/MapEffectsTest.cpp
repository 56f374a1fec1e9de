// The world map's own look, through the real map screen drawn offscreen on the shipped
// content: the counters are capsules with ink digits, the first view shows the island rather
// than the sky, every flag carries its level's number, the next level's flag is marked and
// hops, a tree in front of the hero turns see-through and the standing hero breathes. With
// the view's effects switched off in the game's configuration, the map draws as it did.
#include "ContentWithoutEffects.h"
#include "RunnerFixture.h"

#include "map/BasePixel.h"
#include "map/GameMapPresenter.h"
#include "map/GameMapScene.h"
#include "map/HeroUnit.h"
#include "map/LevelFlags.h"
#include "map/MapArguments.h"
#include "map/MapFraming.h"
#include "map/PixelFactory.h"
#include "map/SeeThroughTrees.h"
#include "map/UnitKinds.h"
#include "map/UnitView.h"
#include "toolkit/InfoTopBarWidget.h"
#include "toolkit/RunningScreen.h"
#include "toolkit/SingleResourceWidget.h"

#include "base/ScaledValue.h"
#include "engine/files/Image.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

using Mode = CommandLine::Mode;

namespace {

namespace fs = std::filesystem;

const std::string kLocation = "game.quorvantile.location1";

struct Profile {
    const char* folder;
    engine::Size window;
};
const Profile kProfiles[] = {{"res_m", {480, 854}}, {"res_xl", {720, 1280}}, {"res_4xl", {1440, 2560}}};

class MapEffectsTest : public RunnerFixture {
protected:
    // A copy of the shipped content whose configuration turns the view's effects off.
    std::string contentWithoutEffects() { return ::contentWithoutEffects(files.path() + "content/"); }

    // A player whose hero stands on (x, y) and who has won `won`.
    std::string player(int x, int y, const std::vector<std::string>& won = {}) {
        const std::string folder = files.path() + "data-" + std::to_string(++players_) + "/";
        fs::create_directories(folder + "GameObjects");
        std::string levels;
        for (const std::string& id : won)
            levels += (levels.empty() ? "" : ",") + ("\"" + id + "\":{\"state\":\"SUCCESS\"}");
        std::ofstream(folder + "GameObjects/PlayerProgress.json")
            << "{\"coins\":0.0,\"jewels\":0.0,\"level\":0,\"exp\":0.0,\"currentHeroUid\":\"\",\"heroes\":[],"
               "\"loots\":[],\"mapProgress\":{"
            << levels << "},\"locProgress\":{\"locationId\":\"" << kLocation << "\",\"x\":" << x
            << ",\"y\":" << y << "}}";
        return folder;
    }

    // The map drawn offscreen in a window of `window`, after `frames` frames.
    GameMapScene* open(engine::Size window, const std::string& content = "", const std::string& data = "",
                       int frames = 30) {
        CommandLine line = commandLine(Mode::Png, "", window);
        line.map = true;
        line.contentFolder = content;
        line.dataFolder = data;
        line.pngFile = files.path() + "map.png";
        if (!makeRunner(line).start()) {
            ADD_FAILURE() << err.str();
            return nullptr;
        }
        runner->runFrames(frames);
        return runningScreen<GameMapScene>();
    }

    // The hero's cell point as a point of the window.
    static engine::Vec2 heroOnScreen(const GameMapScene& map) {
        const GameMapPresenter& presenter = *map.getPresenter();
        return map.getMapNode()->convertToWorldSpace(
            presenter.getProjection().coorFromPos(presenter.getHero()->getPosition()));
    }

    static const LevelUnit* levelUnit(const GameMapScene& map, const std::string& levelId) {
        for (const auto& unit : map.getPresenter()->getUnits())
            if (const auto* level = dynamic_cast<const LevelUnit*>(unit.get());
                level && level->getLevelId() == levelId)
                return level;
        return nullptr;
    }

    static UnitView* staticAt(const GameMapScene& map, int x, int y) {
        BasePixel* cell = map.getPresenter()->getFactory().getBasePixel(x, y);
        BaseUnit* unit = cell ? cell->getUnit(eStatic) : nullptr;
        return unit ? dynamic_cast<UnitView*>(unit->getView()) : nullptr;
    }

    // The share of the picture's pixels that are the pale sky behind the island (or white).
    static double skyShare(const std::string& file) {
        engine::Image picture;
        if (!picture.initWithImageFile(file))
            return 1.0;
        const auto& pixels = picture.getData();
        std::size_t sky = 0, all = 0;
        for (std::size_t i = 0; i + 3 < pixels.size(); i += 4, ++all)
            if (pixels[i + 2] >= 200 && pixels[i] >= 120 && pixels[i + 1] >= 170)
                ++sky;
        return all ? static_cast<double>(sky) / static_cast<double>(all) : 1.0;
    }

    testkit::TempFolder files;

private:
    int players_ = 0;
};

TEST_F(MapEffectsTest, TheFirstViewShowsTheIslandWithTheHeroClearOfTheEdgesAtEveryProfile) {
    for (const Profile& profile : kProfiles) {
        SCOPED_TRACE(profile.folder);
        GameMapScene* map = open(profile.window);
        ASSERT_NE(map, nullptr);
        ASSERT_TRUE(map->hasEffects());
        const engine::Vec2 hero = heroOnScreen(*map);
        const float w = profile.window.width, h = profile.window.height;
        // Moved off the hero toward the island's middle, the hero still well inside.
        EXPECT_GT(std::abs(hero.y - 0.5f * h), 0.1f * h) << "the view did not move off the island's corner";
        EXPECT_GE(hero.x, scaledValue(GameMapScene::kFramingSide) - 1.0f);
        EXPECT_LE(hero.x, w - scaledValue(GameMapScene::kFramingSide) + 1.0f);
        EXPECT_GE(hero.y, scaledValue(GameMapScene::kFramingBottom) - 1.0f);
        EXPECT_LE(hero.y, h - scaledValue(GameMapScene::kFramingTop) + 1.0f);
        // The view's top corners and (but for the island's soil edge) its bottom edge's middle
        // stand on the island.
        const MapFraming framing = map->framing();
        const engine::Vec2 centre = map->getMapNode()->convertToNodeSpace({0.5f * w, 0.5f * h});
        EXPECT_TRUE(framing.onIsland(centre + engine::Vec2{-0.5f * w, 0.5f * h}));
        EXPECT_TRUE(framing.onIsland(centre + engine::Vec2{0.5f * w, 0.5f * h}));
        EXPECT_TRUE(framing.onIsland(centre + engine::Vec2{0.0f, -0.45f * h}));
        EXPECT_TRUE(runner->finish());
        // Centred on the hero's corner of the island, a third of the picture was sky.
        EXPECT_LT(skyShare(files.path() + "map.png"), 0.15);
    }
}

TEST_F(MapEffectsTest, WithTheEffectsOffTheMapDrawsAsBefore) {
    const std::string content = contentWithoutEffects();
    for (const Profile& profile : kProfiles) {
        SCOPED_TRACE(profile.folder);
        GameMapScene* map = open(profile.window, content, player(1, 1), 60);
        ASSERT_NE(map, nullptr);
        EXPECT_FALSE(map->hasEffects());
        // Centred on the hero, the counters flat strips with black digits, no numbers, no hops.
        const engine::Vec2 hero = heroOnScreen(*map);
        EXPECT_NEAR(hero.x, 0.5f * profile.window.width, 1.0f);
        EXPECT_NEAR(hero.y, 0.5f * profile.window.height, 1.0f);
        SingleResourceWidget* coins = map->getTopBar()->getCoinsCounter();
        EXPECT_EQ(coins->getCapsule(), nullptr);
        EXPECT_TRUE(coins->getBackground()->isVisible());
        EXPECT_EQ(coins->getDigitsColour(), "#000000");
        EXPECT_EQ(map->getLevelFlags(), nullptr);
        const LevelUnit* first = levelUnit(*map, "loc1.tutorial");
        ASSERT_NE(first, nullptr);
        auto* flag = dynamic_cast<UnitView*>(first->getView())->getButton("main");
        EXPECT_EQ(flag->getChildrenCount(), 0u);
        EXPECT_EQ(flag->getPosition().y, 0.0f);
        // The tree in front of the hero stays solid and the hero shows its still picture.
        EXPECT_EQ(staticAt(*map, 1, 0)->getOpacity(), 255);
        auto* hero_view = dynamic_cast<UnitView*>(map->getPresenter()->getHeroView());
        EXPECT_TRUE(hero_view->getButton("main")->isVisible());
        EXPECT_TRUE(runner->finish());
    }
}

TEST_F(MapEffectsTest, CoinsWonFlyFromTheHeroWhereTheFramedViewShowsIt) {
    ASSERT_NE(open({720, 1280}, "", player(1, 1), 1), nullptr);
    // A map screen opened as a won fight opens it, with three coins to fly.
    engine::Scene* scene = GameMapScene::scene({{MapArguments::kLvlCoinsArg, "3"}});
    ASSERT_FALSE(scene->getChildren().empty());
    auto* map = dynamic_cast<GameMapScene*>(scene->getChildren().front());
    ASSERT_NE(map, nullptr);
    const engine::Vec2 hero = map->convertToNodeSpace(heroOnScreen(*map));
    EXPECT_GT(std::abs(hero.y - 640.0f), 100.0f) << "the view is not framed";
    int coins = 0;
    for (engine::Node* child : map->getChildren()) {
        if (child->getLocalZOrder() != GameMapScene::kFlyingCoinZ)
            continue;
        ++coins;
        EXPECT_LT(child->getPosition().distance(hero), 0.5f);
    }
    EXPECT_EQ(coins, 3);
    EXPECT_TRUE(runner->finish());
}

TEST_F(MapEffectsTest, TheCountersAreCapsulesWithInkDigits) {
    GameMapScene* map = open({720, 1280});
    ASSERT_NE(map, nullptr);
    for (SingleResourceWidget* counter :
         {map->getTopBar()->getCoinsCounter(), map->getTopBar()->getGemsCounter()}) {
        ASSERT_NE(counter->getCapsule(), nullptr);
        EXPECT_GT(counter->getCapsule()->getContentSize().width, 0.0f) << "the capsule picture is missing";
        // Stretched over the whole counter, under its icon and amount.
        const engine::Rect box = counter->getCapsule()->getBoundingBox();
        EXPECT_NEAR(box.size.width, counter->getContentSize().width, 1.0f);
        EXPECT_NEAR(box.size.height, counter->getContentSize().height, 1.0f);
        EXPECT_FALSE(counter->getBackground()->isVisible());
        EXPECT_EQ(counter->getDigitsColour(), InfoTopBarWidget::kInkDigits);
    }
    EXPECT_TRUE(runner->finish());
}

TEST_F(MapEffectsTest, EveryFlagCarriesItsNumberAndTheNextLevelsFlagIsMarkedAndHops) {
    struct Case {
        const char* name;
        std::vector<std::string> won;
        const char* next;
    };
    const Case cases[] = {
        {"a new player", {}, "loc1.tutorial"},
        {"after the tutorial", {"loc1.tutorial"}, "loc1.level01"},
        {"after four levels",
         {"loc1.tutorial", "loc1.level01", "loc1.level02", "loc1.level03", "loc1.level04"},
         "loc1.level05"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameMapScene* map = open({720, 1280}, "", player(1, 1, c.won), 1);
        ASSERT_NE(map, nullptr);
        const LevelFlags* flags = map->getLevelFlags();
        ASSERT_NE(flags, nullptr);
        EXPECT_EQ(flags->getNumber("loc1.level01"), "1");
        EXPECT_EQ(flags->getNumber("loc1.level05"), "5");
        EXPECT_EQ(flags->getNumber("loc1.level11"), "11");
        EXPECT_EQ(flags->getNumber("loc1.tutorial"), "") << "the tutorial's flag has no number";
        EXPECT_EQ(flags->getNumber("loc1.level12"), "") << "the keep is no flag";
        // The number is ink, on the flag it names.
        engine::Text* five = flags->getNumberLabel("loc1.level05");
        ASSERT_NE(five, nullptr);
        EXPECT_EQ(five->getTextColor(), (engine::Color4B{42, 58, 74, 255}));
        EXPECT_EQ(five->getParent(),
                  dynamic_cast<UnitView*>(levelUnit(*map, "loc1.level05")->getView())->getButton("main"));

        EXPECT_EQ(flags->getNextLevelId(), c.next);
        engine::Button* next = dynamic_cast<UnitView*>(levelUnit(*map, c.next)->getView())->getButton("main");
        ASSERT_EQ(flags->getNextFlag(), next);
        ASSERT_NE(flags->getNextMark(), nullptr);
        EXPECT_EQ(flags->getNextMark()->getParent(), next);
        EXPECT_GT(flags->getNextMark()->getContentSize().width, 0.0f) << "the mark's picture is missing";
        // One mark on the map: no other flag has it.
        for (const auto& unit : map->getPresenter()->getUnits()) {
            const auto* level = dynamic_cast<const LevelUnit*>(unit.get());
            if (!level || level->getLevelId() == c.next)
                continue;
            for (engine::Node* child :
                 dynamic_cast<UnitView*>(level->getView())->getButton("main")->getChildren())
                EXPECT_NE(child->getContentSize(), flags->getNextMark()->getContentSize())
                    << level->getLevelId();
        }

        // It hops: up to its height half a hop on, back on the ground a hop on; the others stand.
        const engine::Button* other =
            dynamic_cast<UnitView*>(levelUnit(*map, "loc1.level07")->getView())->getButton("main");
        float highest = 0.0f;
        const int hop = static_cast<int>(LevelFlags::kBounceTime * 60.0f + 0.5f);
        for (int frame = 0; frame < hop; ++frame) {
            runner->runFrames(1);
            highest = std::max(highest, next->getPosition().y);
            EXPECT_EQ(other->getPosition().y, 0.0f);
        }
        EXPECT_NEAR(highest, scaledValue(LevelFlags::kBounceHeight),
                    0.05f * scaledValue(LevelFlags::kBounceHeight));
        EXPECT_LT(next->getPosition().y, 0.1f * scaledValue(LevelFlags::kBounceHeight));
        EXPECT_TRUE(runner->finish());
    }
}

TEST_F(MapEffectsTest, AnArrowAtTheWindowsEdgePointsToTheNextFlagOutOfSight) {
    struct Case {
        const char* name;
        std::vector<std::string> won;
        bool inSight;
    };
    // A new player sees the tutorial's flag; after it the first level's lies six cells on.
    const Case cases[] = {{"a new player", {}, true}, {"after the tutorial", {"loc1.tutorial"}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameMapScene* map = open({720, 1280}, "", player(1, 1, c.won), 2);
        ASSERT_NE(map, nullptr);
        const LevelFlags& flags = *map->getLevelFlags();
        engine::ImageView* pointer = flags.getPointer();
        ASSERT_NE(pointer, nullptr);
        EXPECT_EQ(pointer->getParent(), map);
        EXPECT_LT(pointer->getLocalZOrder(), GameMapScene::kShadeZ) << "over the shade of an open popup";
        engine::Button* flag = flags.getNextFlag();
        const engine::Vec2 cloth = map->convertToNodeSpace(flag->convertToWorldSpace(
            {0.5f * flag->getContentSize().width, 0.758f * flag->getContentSize().height}));
        const bool flagInWindow = cloth.x >= 0 && cloth.x <= 720 && cloth.y >= 0 && cloth.y <= 1280;
        ASSERT_EQ(flagInWindow, c.inSight);
        EXPECT_EQ(pointer->isVisible(), !c.inSight);
        if (c.inSight)
            continue;
        // Inside the window, under the top bar, and turned toward the flag (its picture points down).
        const engine::Vec2 at = pointer->getPosition();
        const float inset = scaledValue(GameMapScene::kPointerInset);
        EXPECT_GE(at.x, inset - 0.5f);
        EXPECT_LE(at.x, 720 - inset + 0.5f);
        EXPECT_GE(at.y, inset - 0.5f);
        EXPECT_LE(at.y, 1280 - inset - map->getTopBar()->getContentSize().height + 0.5f);
        const float turn = pointer->getRotation() * 3.14159265f / 180.0f;
        const engine::Vec2 points{-std::sin(turn), -std::cos(turn)};
        const engine::Vec2 way = cloth - at;
        EXPECT_GT((points.x * way.x + points.y * way.y) / way.length(), 0.99f);
        // It goes once the flag comes into sight.
        map->getMapArea()->setInnerContainerPosition(map->getMapArea()->getInnerContainerPosition() -
                                                     engine::Vec2{400.0f, 300.0f});
        runner->runFrames(1);
        EXPECT_FALSE(pointer->isVisible());
        EXPECT_TRUE(runner->finish());
    }
}

TEST_F(MapEffectsTest, ATreeInFrontOfTheHeroIsSeeThroughAndOthersStaySolid) {
    // On (2, 1) the hero stands right behind the oak at (1, 0), which would hide its feet.
    GameMapScene* map = open({720, 1280}, "", player(2, 1), 30);
    ASSERT_NE(map, nullptr);
    UnitView* oak = staticAt(*map, 1, 0);
    ASSERT_NE(oak, nullptr);
    EXPECT_EQ(oak->getOpacity(), SeeThroughTrees::kSeeThroughOpacity);
    // Trees behind the hero, beside it or far from it stay solid.
    for (auto [x, y] :
         {std::pair{1, 2}, std::pair{2, 2}, std::pair{0, 0}, std::pair{7, 0}, std::pair{0, 15}}) {
        UnitView* tree = staticAt(*map, x, y);
        ASSERT_NE(tree, nullptr) << x << ", " << y;
        EXPECT_EQ(tree->getOpacity(), 255) << x << ", " << y;
    }
    EXPECT_TRUE(runner->finish());

    // Where the hero stands elsewhere, the oak is solid again: on its first cell (1, 1) the
    // oak is only beside it, and on (5, 4) far away.
    for (auto [x, y] : {std::pair{1, 1}, std::pair{5, 4}}) {
        map = open({720, 1280}, "", player(x, y), 30);
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(staticAt(*map, 1, 0)->getOpacity(), 255) << x << ", " << y;
        EXPECT_TRUE(runner->finish());
    }
}

TEST_F(MapEffectsTest, TheStandingHeroBreathes) {
    GameMapScene* map = open({720, 1280}, "", player(1, 1), 2);
    ASSERT_NE(map, nullptr);
    auto* hero = dynamic_cast<UnitView*>(map->getPresenter()->getHeroView());
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(map->getPresenter()->getHero()->getDirection(), HeroUnit::kStanding);
    EXPECT_FALSE(hero->getButton("main")->isVisible()) << "the still picture shows";
    const SSAnimatedSprite breath = hero->getAniamtedSprite(GameMapScene::kBreathAnimation);
    ASSERT_NE(breath.sprite, nullptr);
    EXPECT_TRUE(breath.sprite->isVisible());
    // Over a breath the picture changes: the loop plays. (Each frame's picture is told by its
    // texture: a sprite's frame is a new object each time it is asked for, whose address the
    // next one may take again.)
    std::set<const void*> frames;
    for (int i = 0; i < 64; ++i) {
        runner->runFrames(1);
        frames.insert(breath.sprite->getSpriteFrame()->getTexture());
    }
    EXPECT_GE(frames.size(), 4u);
    EXPECT_TRUE(runner->finish());
}

} // namespace
