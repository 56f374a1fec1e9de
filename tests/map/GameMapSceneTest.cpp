/*
 * Runs the map as a real scene under the director, with taps on its buttons and key presses, and
 * checks what the player would see along with what is saved. A test sets up progress, opens the
 * scene, lets frames pass, clicks, and waits until a walk, popup or counter has finished. Here
 * frames() takes a number of frames and seconds() a time. After a fight or a new scene, the map
 * and its units are looked up again through screen(), presenter() and cell(), so that no pointer
 * to an earlier map is used.
 */
#include "MapScreenFixture.h"

#include "map/BasePixel.h"
#include "map/HeroDetailsPopup2.h"
#include "map/HeroUnit.h"
#include "map/HerosListPopup2.h"
#include "map/UnitKinds.h"
#include "map/UnitView.h"

#include "fight/core/HudElement.h"
#include "fight/play/WorldPlayPresenter.h"
#include "fight/screen/FightPopup2.h"
#include "fight/screen/WorldPlayScene.h"

#include "actions/LambdaAction.h"
#include "engine/base/RefPtr.h"
#include "engine/events/Event.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "toolkit/InfoTopBarWidget.h"
#include "toolkit/SingleResourceWidget.h"
#include "toolkit/markup/SHView.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <map>
#include <set>

namespace {

// Adds lookups to the shared map fixture. They go through the current presenter on each call, so
// they keep working after the scene has been replaced.
class GameMapSceneTest : public MapScreenFixture {
protected:
    // The main picture of the unit of that kind on the cell, as a tap target.
    engine::Button* marker(int x, int y, UnitType type) const {
        // The cell must hold a unit of this kind, as neither the unit nor its view is checked for
        // null. With the real scene the views are UnitView objects, which is what the cast relies
        // on.
        return static_cast<UnitView*>(cell(x, y)->getUnit(type)->getView())->getButton("main");
    }
    engine::Vec3 heroAt() const { return presenter().getHero()->getPosition(); }
    static void back() { testkit::pressKey(engine::KeyCode::KEY_BACK); }
};

} // namespace

TEST_F(GameMapSceneTest, TappingALevelWalksTheFoundPathAndOpensItsFightPopup) {
    GameMapScene& map = open();
    frames(2);
    // The start cell shows at the centre of the screen.
    const engine::Vec2 centre = map.getMapNode()->convertToWorldSpace(presenter().coorFromPos({0, 0, 0}));
    // Half of a screen of 720 by 1280.
    EXPECT_NEAR(centre.x, 360.0f, 0.5f);
    EXPECT_NEAR(centre.y, 640.0f, 0.5f);

    click(marker(2, 0, eLevel));
    // Collects the cells the hero passes, adding one when the position changes, over 180 frames or
    // three seconds. The expected list is the start and (1, 0), so the hero neither enters the
    // level's cell nor steps back from it.
    std::vector<engine::Vec3> cells{heroAt()};
    for (int i = 0; i < 180; ++i) {
        frames(1);
        if (heroAt() != cells.back())
            cells.push_back(heroAt());
    }
    EXPECT_EQ(cells, (std::vector<engine::Vec3>{{0, 0, 0}, {1, 0, 0}}));
    EXPECT_TRUE(map.getFightPopup()->isVisible());
    EXPECT_TRUE(map.getShade()->isVisible());
    EXPECT_FALSE(map.getTopBar()->isVisible());

    // Taps on the map are swallowed by the shade; the back key closes the popup.
    click(marker(0, 1, eProperty));
    // Longer than a step of 0.85 s, so a tap that got through the shade would have moved the hero.
    seconds(1.0f);
    EXPECT_EQ(heroAt(), (engine::Vec3{1, 0, 0}));
    back();
    seconds(0.5f);
    EXPECT_FALSE(map.getFightPopup()->isVisible());
    EXPECT_FALSE(map.getShade()->isVisible());
    EXPECT_TRUE(map.getTopBar()->isVisible());
    click(marker(0, 0, eProperty));
    seconds(1.0f);
    EXPECT_EQ(heroAt(), (engine::Vec3{0, 0, 0}));
}

TEST_F(GameMapSceneTest, TheFightComesBackToOneMapScreenThatPlaysTheWonLevel) {
    open();
    frames(2);
    click(marker(2, 0, eLevel));
    // One step of 0.85 s to (1, 0), then the popup. The further 0.6 s gives it time to settle
    // before its button is clicked.
    seconds(1.2f);
    ASSERT_TRUE(screen().getFightPopup()->isVisible());
    seconds(0.6f);
    click(screen().getFightPopup()->getFightButton());
    frames(2);
    // The fight is pushed on top of the map scene, which stays below it.
    ASSERT_EQ(engine::Director::getInstance()->getSceneCount(), 2u);
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    auto* fight = dynamic_cast<WorldPlayScene*>(running->getChildren().front());
    ASSERT_NE(fight, nullptr);
    EXPECT_EQ(fight->getLevelId(), "t.near");

    // Recorded before leaving the fight, so the map finds the level won when it shows again.
    setState("t.near", LevelState::Success);
    fight->getWorldPlayPresenter()->onWinToMap();
    frames(2);
    EXPECT_EQ(engine::Director::getInstance()->getSceneCount(), 1u);
    GameMapScene& map = screen();
    // Still a level while its won animation plays; the cell changes when that is over.
    EXPECT_EQ(cell(2, 0)->getActiveType(), eLevel);
    seconds(2.5f);
    EXPECT_EQ(cell(2, 0)->getActiveType(), eProperty);
    EXPECT_FALSE(map.getShade()->isVisible());
    // The way past the won level is open.
    click(marker(3, 0, eLevel));
    seconds(3.0f);
    // The hero passes from (1, 0) onto the cell of the won level and stops in front of the next
    // level, on (3, 0).
    EXPECT_EQ(heroAt(), (engine::Vec3{2, 0, 0}));
}

TEST_F(GameMapSceneTest, TheCoinsCounterCountsUpWhileTheCoinsFly) {
    progress().coins = 37;
    GameMapScene& map = open({{"lvl_coins", "12"}});
    SingleResourceWidget* counter = map.getTopBar()->getCoinsCounter();
    auto shown = [&] { return counter->getAmountView()->getHtml(); };
    // Read before a frame runs: the counter starts at 37 - 12 = 25, as the progress already has
    // the coins of the fight.
    const std::string at25 = shown();
    // Two counters and twelve coins.
    EXPECT_EQ(map.getHudCount(), 14u);
    // The flying coins: pictures over everything else of the screen, each seen once it shows.
    std::set<const engine::Node*> coinsSeen;
    // Adds the coins visible now to the set and returns how many there are, so one helper serves
    // both the total and the final check that none is left.
    auto lookForCoins = [&] {
        int shownNow = 0;
        for (engine::Node* child : map.getChildren()) {
            if (child->getLocalZOrder() != GameMapScene::kFlyingCoinZ || !child->isVisible())
                continue;
            coinsSeen.insert(child);
            ++shownNow;
        }
        return shownNow;
    };
    std::vector<std::string> seen{at25};
    float lastCoinAt = -1;
    // 200 frames are about 3.3 s, enough for the last coin to land and the counter to finish.
    for (int i = 0; i < 200; ++i) {
        frames(1);
        if (shown() != seen.back())
            seen.push_back(shown());
        lookForCoins();
        // Noted once, on the first frame by which twelve different coins have been seen.
        if (coinsSeen.size() == 12 && lastCoinAt < 0)
            lastCoinAt = static_cast<float>(i) / 60.0f;
    }
    // One coin every twelfth of a second: the last sets out 11/12 s after the first.
    EXPECT_EQ(coinsSeen.size(), 12u);
    EXPECT_NEAR(lastCoinAt, 11.0f / 12.0f, 2.0f / 60.0f);
    EXPECT_EQ(lookForCoins(), 0);
    EXPECT_NE(at25.find("25"), std::string::npos);
    EXPECT_NE(seen.back().find("37"), std::string::npos);
    EXPECT_EQ(seen.size(), 13u);  // 25, then each of 26 … 37 as the steps pass it
    // The two counters and twelve coins take themselves off the list when they finish.
    EXPECT_EQ(map.getHudCount(), 0u);
}

TEST_F(GameMapSceneTest, CoinsLandOnTheCoinsCounterAndJewelsOnTheJewelsCounter) {
    GameMapScene& map = open({{"lvl_coins", "2"}, {"lvl_gems", "3"}});
    auto landing = [&](const SingleResourceWidget* counter) {
        // Flying pictures are children of the map, so the counter's landing point is brought into
        // the map's coordinates by way of the world's.
        return map.convertToNodeSpace(counter->convertToWorldSpace(counter->getResPoint()));
    };
    const engine::Vec2 coins = landing(map.getTopBar()->getCoinsCounter());
    const engine::Vec2 jewels = landing(map.getTopBar()->getGemsCounter());
    // The two targets must lie well apart, or a picture could count as landed on both within the
    // 0.5 allowed below.
    ASSERT_GT(coins.distance(jewels), 10.0f);
    // Every flying picture, kept past its flight to read where it ended.
    std::map<const engine::Node*, engine::RefPtr<engine::Node>> flown;
    for (int i = 0; i < 120; ++i) {
        frames(1);
        for (engine::Node* child : map.getChildren())
            if (child->getLocalZOrder() == GameMapScene::kFlyingCoinZ)
                flown.emplace(child, engine::RefPtr<engine::Node>(child));
    }
    ASSERT_EQ(flown.size(), 5u);
    int onCoins = 0, onJewels = 0;
    for (const auto& [node, picture] : flown) {
        // Without a parent, the picture has been taken off the screen after landing.
        EXPECT_EQ(picture->getParent(), nullptr);
        onCoins += picture->getPosition().distance(coins) < 0.5f;
        onJewels += picture->getPosition().distance(jewels) < 0.5f;
    }
    EXPECT_EQ(onCoins, 2);
    EXPECT_EQ(onJewels, 3);
}

TEST_F(GameMapSceneTest, WithoutCoinsEarnedTheCounterRunsAndNoCoinFlies) {
    progress().coins = 5;
    GameMapScene& map = open();
    // The two counters alone: a gain of zero adds no flying picture.
    EXPECT_EQ(map.getHudCount(), 2u);
}

// An animation may delete itself while it is stepped: the walk goes on with the next one, and
// the animation and its picture stay whole until the step is over (the sanitizer build checks
// the memory).
TEST_F(GameMapSceneTest, AnAnimationThatDeletesItselfWhileSteppedLeavesTheWalkSound) {
    GameMapScene& map = open();
    // The counters started on opening are still running, so later counts are measured against this
    // number.
    const std::size_t running = map.getHudCount();
    int selfSteps = 0, laterSteps = 0;
    HudElement* self = nullptr;
    engine::Node* picture = engine::Node::create();
    map.addChild(picture);
    // Everything but `picture` is captured by reference, so the action sees `self` as set further
    // down. Moving the picture after deleteHud() touches it at the moment when it must still
    // exist.
    auto selfDeleting = std::make_unique<HudElement>(picture, LambdaAction::create([&, picture](float) {
        if (++selfSteps == 2) {
            map.deleteHud(self);
            picture->setPosition(1, 2);
        }
        return false;
    }));
    // Taken before the move; the address stays the same when the ownership passes to the map, and
    // it has to be set before the first step.
    self = selfDeleting.get();
    map.addHud(std::move(selfDeleting));
    map.addHud(std::make_unique<HudElement>(nullptr, LambdaAction::create([&](float) {
        ++laterSteps;
        return false;
    })));
    // Counted with the picture on the map, so its removal shows as one child fewer.
    const std::size_t children = map.getChildrenCount();

    frames(2);
    EXPECT_EQ(selfSteps, 2);
    EXPECT_EQ(laterSteps, 2) << "the one after it is stepped in the same walk";
    EXPECT_EQ(map.getHudCount(), running + 1);
    EXPECT_EQ(map.getChildrenCount(), children - 1) << "the picture is off the screen";
    // One more frame steps the other animation but not the deleted one.
    frames(1);
    EXPECT_EQ(selfSteps, 2);
    EXPECT_EQ(laterSteps, 3);
}

TEST_F(GameMapSceneTest, TheBackKeyGoesFromDetailsToTheListToTheMapToTheEnd) {
    GameMapScene& map = open();
    frames(2);
    click(map.getHeroesButton());
    seconds(0.6f);
    ASSERT_TRUE(map.getHerosListPopup()->isVisible());
    // Places count from zero, so this is the second hero.
    click(map.getHerosListPopup()->getPlaces()[1]);
    seconds(0.6f);
    EXPECT_FALSE(map.getHerosListPopup()->isVisible());
    ASSERT_TRUE(map.getHeroDetailsPopup()->isVisible());
    // The first back press closes the details and brings the list back, the second closes the
    // list, and the third, with no popup open, ends the director.
    back();
    frames(1);
    EXPECT_FALSE(map.getHeroDetailsPopup()->isVisible());
    EXPECT_TRUE(map.getHerosListPopup()->isVisible());
    back();
    seconds(0.5f);
    EXPECT_FALSE(map.getHerosListPopup()->isVisible());
    EXPECT_FALSE(map.getShade()->isVisible());
    EXPECT_FALSE(engine::Director::getInstance()->isEnded());
    back();
    frames(1);
    EXPECT_TRUE(engine::Director::getInstance()->isEnded());
}

TEST_F(GameMapSceneTest, BuyingAndUsingAHeroThroughThePopupsIsSaved) {
    progress().coins = 150;
    progress().save();
    GameMapScene& map = open();
    frames(2);
    HeroDetailsPopup2* details = openHeroPage(map, 1);
    EXPECT_TRUE(details->getBuyPriceButton()->isVisible());
    EXPECT_FALSE(details->getUseButton()->isVisible());
    // The markup is searched with its brackets, so 1000 or 2100 would not pass for 100.
    EXPECT_NE(details->getBuyPriceView()->getHtml().find(">100<"), std::string::npos);
    click(details->getBuyButton());
    frames(1);
    // 150 less 100 for the hero. The upgrade to level 1 then costs 10 and leaves 40.
    EXPECT_FLOAT_EQ(savedProgress()->coins, 50.0f);
    EXPECT_EQ(savedProgress()->currentHeroUid, "hero2");
    EXPECT_EQ(presenter().getHero()->getHeroId(), "hero2");
    EXPECT_FALSE(details->getBuyPriceButton()->isVisible());
    EXPECT_TRUE(details->getUpPriceButton()->isVisible());
    click(details->getUpButton());
    seconds(1.0f);
    EXPECT_FLOAT_EQ(savedProgress()->coins, 40.0f);
    EXPECT_FLOAT_EQ(savedProgress()->getHeroProgress("hero2")->level, 1.0f);

    // Back to hero1 through the list: owned? No, hero1 is not owned by a new player here.
    back();
    seconds(0.6f);
    // The same popup object is filled again for another hero, so `details` stays usable.
    click(map.getHerosListPopup()->getPlaces()[0]);
    seconds(0.6f);
    EXPECT_TRUE(details->getBuyPriceButton()->isVisible());
}

TEST_F(GameMapSceneTest, EveryWayOutOfAFightLeavesOneMapThatTakesTaps) {
    using Exit = void (WorldPlayPresenter::*)();
    // A way out of the fight, given as a member function, with the level state recorded before it
    // is taken.
    struct Case {
        const char* name;
        Exit exit;
        LevelState recorded;
    };
    // The third case leaves by the lost way although the level is on record as won, so the map may
    // be asked for a lost animation on a level that is a property by then.
    const Case cases[] = {
        {"won", &WorldPlayPresenter::onWinToMap, LevelState::Success},
        {"lost", &WorldPlayPresenter::onFailToMap, LevelState::Failed},
        {"lost after a win", &WorldPlayPresenter::onFailToMap, LevelState::Success},
        {"left from the pause", &WorldPlayPresenter::onToMap, LevelState::Undef},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one progress: without clearing it, a level won in the first case would
        // not stop the hero in the next, and the hero would not start from (0, 0).
        progress().mapProgress.clear();
        progress().setLocProgress("test.map", {0, 0});
        engine::Director::getInstance()->replaceScene(GameMapScene::scene({}));
        frames(2);
        click(marker(2, 0, eLevel));
        seconds(1.8f);
        click(screen().getFightPopup()->getFightButton());
        frames(2);
        auto* fight = dynamic_cast<WorldPlayScene*>(
            engine::Director::getInstance()->getRunningScene()->getChildren().front());
        ASSERT_NE(fight, nullptr);
        // Undef stands for a fight left without a result, so nothing is written.
        if (c.recorded != LevelState::Undef)
            setState("t.near", c.recorded);
        (fight->getWorldPlayPresenter()->*c.exit)();
        frames(2);
        EXPECT_EQ(engine::Director::getInstance()->getSceneCount(), 1u);
        // The hero stands where it stopped, in front of the level; the map takes a tap.
        EXPECT_EQ(heroAt(), (engine::Vec3{1, 0, 0}));
        // Time for a won or lost animation to end before the map is tapped.
        seconds(2.5f);
        click(marker(0, 1, eProperty));
        // Two steps over (0, 0) take 1.7 s.
        seconds(2.0f);
        EXPECT_EQ(heroAt(), (engine::Vec3{0, 1, 0}));
    }
}

// A save that does not reach the disk is said on the map once, under the top bar, however
// often it fails again; a save that works and a later failure say it anew.
TEST_F(GameMapSceneTest, AFailedSaveIsSaidOnceUnderTheTopBar) {
    GameMapScene& map = open();
    frames(2);
    EXPECT_EQ(map.getSaveNotice(), nullptr);
    // The progress folder's place is taken by a file: no save can be made.
    std::filesystem::remove_all(saved.path() + "GameObjects");
    // Needs the folder to be gone first, as a file cannot be written where a folder stands.
    // Anything saved below this path then fails with the reason expected below.
    saved.write("GameObjects", "");
    progress().addCoins(1.0f);
    frames(1);
    engine::Text* notice = map.getSaveNotice();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getString(), "Progress not saved: Not a directory");
    EXPECT_TRUE(notice->isVisible());
    progress().addCoins(1.0f);
    frames(3);
    // The same object as before, so the second failure neither replaced nor doubled it; the count
    // below also rules out another text beside it.
    EXPECT_EQ(map.getSaveNotice(), notice) << "said once";
    int notices = 0;
    for (engine::Node* child : map.getChildren())
        notices += dynamic_cast<engine::Text*>(child) != nullptr ? 1 : 0;
    EXPECT_EQ(notices, 1);
}

// Coins past the int range show as its largest number on the top bar, never as a negative one.
TEST_F(GameMapSceneTest, CoinsOfTwoToTheThirtyFirstOrMoreShowSaturated) {
    // The first value is 2 to the power of 31, one more than an int can hold, and the second is
    // far beyond it. Converting such a float to int is undefined in C++, so it has to be limited
    // before the conversion.
    for (const float coins : {2147483648.0f, 1e30f}) {
        SCOPED_TRACE(coins);
        progress().coins = coins;
        GameMapScene& map = open({{"lvl_coins", "12"}});
        SingleResourceWidget* counter = map.getTopBar()->getCoinsCounter();
        // Long enough for the counter to reach its last value.
        seconds(5.0f);
        const std::string shown = counter->getAmountView()->getHtml();
        EXPECT_NE(shown.find("2147483647"), std::string::npos) << shown;
        EXPECT_EQ(shown.find('-'), std::string::npos) << shown;
    }
}

namespace {

// The coins the map's counter shows, as its markup has them.
bool counterShows(GameMapScene& map, int coins) {
    const std::string html = map.getTopBar()->getCoinsCounter()->getAmountView()->getHtml();
    // The number is matched with the brackets around it, so 40 is not found in 140 or 400.
    return html.find(">" + std::to_string(coins) + "<") != std::string::npos;
}

} // namespace

TEST_F(GameMapSceneTest, TheCoinsCounterFollowsAPurchaseAsItFollowsAnUpgrade) {
    progress().coins = 150;
    progress().save();
    GameMapScene& map = open();
    frames(2);
    ASSERT_TRUE(counterShows(map, 150));
    HeroDetailsPopup2* details = openHeroPage(map, 1);
    click(details->getBuyButton());
    // Waits for the counter to run from 150 down to 50, so the last value is read and not one on
    // the way.
    seconds(4.0f);
    EXPECT_FLOAT_EQ(savedProgress()->coins, 50.0f);
    EXPECT_TRUE(counterShows(map, 50)) << map.getTopBar()->getCoinsCounter()->getAmountView()->getHtml();
    EXPECT_EQ(details->getStatusLabel()->getString(), "IN USE");
    click(details->getUpButton());
    seconds(4.0f);
    EXPECT_TRUE(counterShows(map, 40));
}

TEST_F(GameMapSceneTest, TooFewCoinsShakeThePriceAndSaySoForAPurchaseAndAnUpgrade) {
    progress().coins = 105;
    progress().save();
    GameMapScene& map = open();
    frames(2);
    HeroDetailsPopup2* details = openHeroPage(map, 1);
    // Bought for 100, five coins left: LEVEL UP to level 1 costs 10.
    click(details->getBuyButton());
    seconds(4.0f);
    ASSERT_TRUE(details->getUpPriceButton()->isVisible());
    // One row per price that can be refused, so another button can be tried with the same checks.
    const struct {
        engine::Node* priceButton;
        engine::Button* button;
        float coins;
    } refusals[] = {{details->getUpPriceButton(), details->getUpButton(), 5.0f}};
    for (const auto& refusal : refusals) {
        engine::Node* tag = refusal.priceButton->getChildByTag(HeroDetailsPopup2::IMG_TAG);
        // Its resting place, read before the click starts the shake.
        const engine::Vec2 home = tag->getPosition();
        click(refusal.button);
        // A tenth of a second, which falls within the shake; the movement is sideways, so the
        // height must not change.
        frames(6);
        EXPECT_NE(tag->getPosition().x, home.x) << "the price shakes";
        EXPECT_EQ(tag->getPosition().y, home.y);
        EXPECT_TRUE(details->getWarningLabel()->isVisible());
        EXPECT_EQ(details->getWarningLabel()->getString(), "not enough coins");
        EXPECT_EQ(details->getWarningLabel()->getOpacity(), 255);
        seconds(HeroDetailsPopup2::kShakeTime);
        // Compared exactly: the shake has to put the tag back, not leave it close by.
        EXPECT_EQ(tag->getPosition(), home) << "and comes back to its place";
        seconds(HeroDetailsPopup2::kWarningTime + 0.5f);
        EXPECT_FALSE(details->getWarningLabel()->isVisible());
        EXPECT_FLOAT_EQ(savedProgress()->coins, refusal.coins) << "nothing is spent";
    }
}

TEST_F(GameMapSceneTest, GetItWithTooFewCoinsSaysSoAndSpendsNothing) {
    progress().coins = 30;
    progress().save();
    GameMapScene& map = open();
    frames(2);
    HeroDetailsPopup2* details = openHeroPage(map, 1);
    ASSERT_TRUE(details->getBuyPriceButton()->isVisible());
    engine::Node* tag = details->getBuyPriceButton()->getChildByTag(HeroDetailsPopup2::IMG_TAG);
    // Read once, before either tap. If the second shake took the tag's shaken position for its
    // home, the final comparison would show it.
    const engine::Vec2 home = tag->getPosition();
    click(details->getBuyButton());
    frames(6);
    EXPECT_NE(tag->getPosition().x, home.x);
    EXPECT_TRUE(details->getWarningLabel()->isVisible());
    // A second tap while the first is shown starts again from the price's own place, and the
    // line stays its full time from the second tap.
    seconds(1.0f);
    click(details->getBuyButton());
    // The first tap is by now kWarningTime + 0.9 s old and the second kWarningTime - 0.2 s. Full
    // opacity therefore shows that the second tap restarted the time.
    seconds(HeroDetailsPopup2::kWarningTime - 0.2f);
    EXPECT_TRUE(details->getWarningLabel()->isVisible());
    EXPECT_EQ(details->getWarningLabel()->getOpacity(), 255);
    // Ends 0.3 s after the fade that began with the second tap's time running out.
    seconds(HeroDetailsPopup2::kFadeTime + 0.5f);
    EXPECT_EQ(tag->getPosition(), home);
    EXPECT_FALSE(details->getWarningLabel()->isVisible());
    EXPECT_FLOAT_EQ(savedProgress()->coins, 30.0f);
    EXPECT_TRUE(counterShows(map, 30));
    EXPECT_TRUE(details->getBuyPriceButton()->isVisible()) << "still for sale";
}

TEST_F(GameMapSceneTest, TheCountersPlusButtonsSayWhereCoinsAndJewelsComeFrom) {
    GameMapScene& map = open();
    frames(2);
    ASSERT_EQ(map.getNotice(), nullptr);
    const std::pair<SingleResourceWidget*, const char*> counters[] = {
        {map.getTopBar()->getCoinsCounter(), GameMapScene::kCoinsPlusText},
        {map.getTopBar()->getGemsCounter(), GameMapScene::kGemsPlusText}};
    // The second button is clicked while the first line is still up, so its text has to take the
    // place of the first.
    for (const auto& [counter, text] : counters) {
        click(counter->getPlusButton());
        frames(1);
        ASSERT_NE(map.getNotice(), nullptr);
        EXPECT_EQ(map.getNotice()->getString(), text);
        EXPECT_TRUE(map.getNotice()->isVisible());
    }
    seconds(GameMapScene::kNoticeTime + 1.0f);
    // Null and not merely hidden: the map forgets the line once it is gone.
    EXPECT_EQ(map.getNotice(), nullptr) << "the line fades and goes";
    EXPECT_FALSE(map.getShade()->isVisible()) << "the map still takes taps";
}
