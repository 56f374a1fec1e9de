// The fight's view effects, through the real fight screen drawn offscreen: a hit flashes and
// pops its number at full opacity, a defeat shakes the arena for a moment, and none of it
// changes the fight: switched off in the game's configuration, the same fight ends the same
// way, with the same position hash.
#include "ContentWithoutEffects.h"
#include "RunnerFixture.h"

#include "AutoPlayer.h"

#include "fight/core/FightEffects.h"
#include "fight/core/GameBody.h"
#include "fight/headless/FightReplay.h"
#include "fight/play/WorldPlayPresenter.h"
#include "fight/screen/FightTopBar.h"
#include "fight/screen/HitEffects.h"
#include "fight/screen/LosePopup2.h"
#include "fight/screen/WinCelebration.h"
#include "fight/screen/WinPopup2.h"
#include "fight/screen/WorldPlayScene.h"
#include "fight/sprites/B2BaseSprite.h"
#include "toolkit/RunningScreen.h"
#include "toolkit/markup/SHView.h"

#include "base/ScaledValue.h"
#include "engine/base/Random.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <box2d/b2_body.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

using Mode = CommandLine::Mode;

namespace {

class FightEffectsTest : public RunnerFixture {
protected:
    // A copy of the shipped content whose configuration turns the view's effects off.
    std::string contentWithoutEffects() { return ::contentWithoutEffects(copy.path() + "content/"); }

    // A copy of the shipped content whose loc1.level01 is lost in its first turn: two creatures
    // one step from their line, too far apart for one flight to defeat both.
    std::string contentLostAtOnce() {
        namespace fs = std::filesystem;
        const std::string kShipped = std::string(BOUNCE_CONTENT_DIR) + "/";
        const std::string folder = copy.path() + "lost/";
        fs::create_directories(folder);
        fs::copy(kShipped + "GameObjects", folder + "GameObjects", fs::copy_options::recursive);
        for (const char* linked : {"pngs", "fonts", "Languages"})
            fs::create_directory_symlink(kShipped + linked, folder + linked);
        std::ofstream(folder + "GameObjects/Levels/loc1.level01.json")
            << R"({"location": "game.quorvantile.location1", "templates": "Templates.json", "level": "loc1.level01",
                  "uid": "loc1.level01", "background_image": "2_fight_back.png", "elements": [
                  {"template": "creature_2x2", "type": "creature", "x": -5, "y": -8.5, "level": 0},
                  {"template": "creature_2x2", "type": "creature", "x": 5, "y": -8.5, "level": 0}]})";
        return folder;
    }

    // The popup's framed panel; none when it has none.
    static engine::ImageView* panelOf(SimplePopup* popup) {
        for (engine::Node* child : popup->getChildren())
            if (auto* image = dynamic_cast<engine::ImageView*>(child);
                image && image->getFileName() == WorldPlayScene::kPopupPanelImage)
                return image;
        return nullptr;
    }

    // A node's box in the window.
    static engine::Rect inWindow(engine::Node* node) {
        const engine::AffineTransform toWindow = node->getNodeToWorldTransform();
        const engine::Vec2 low = toWindow.apply({0.0f, 0.0f});
        const engine::Vec2 high = toWindow.apply(node->getContentSize().toVec2());
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }

    // Starts loc1.level01 playing itself offscreen, recorded into `record`.
    WorldPlayScene* start(const std::string& content, const std::string& record,
                          engine::Size window = CommandLine::kDefaultSize) {
        engine::Random::seed(5489u);
        CommandLine line = commandLine(Mode::Png, "", window);
        line.level = "loc1.level01";
        line.autoplay = true;
        line.contentFolder = content;
        line.recordFile = record;
        line.pngFile = copy.path() + "last.png";
        if (!makeRunner(line).start())
            return nullptr;
        runner->runFrames(1);
        return runningScreen<WorldPlayScene>();
    }

    // Plays until the win popup shows; the frames it took.
    int playToTheEnd(WorldPlayScene* fight) {
        int frames = 0;
        for (; frames < 20000 && !fight->getWinPopup()->isVisible(); ++frames)
            runner->runFrames(1);
        runner->runFrames(2);
        return frames;
    }

    testkit::TempFolder copy;
};

// The first creature hit in a frame: the one whose number shows.
B2BaseSprite* spriteShowingPoints(WorldPlayPresenter& presenter) {
    for (GameBody* body : presenter.getCreatures())
        if (auto* sprite = dynamic_cast<B2BaseSprite*>(body->getSprite());
            sprite && sprite->getPointsLabel()->isVisible())
            return sprite;
    return nullptr;
}

TEST_F(FightEffectsTest, AHitFlashesAndPopsItsNumberAtFullOpacityAndADefeatShakesBriefly) {
    WorldPlayScene* fight = start("", copy.path() + "on.json");
    ASSERT_NE(fight, nullptr) << err.str();
    ASSERT_NE(fight->getHitEffects(), nullptr) << "on without a member in the configuration";
    EXPECT_EQ(FightEffects::sink(), fight->getHitEffects());
    WorldPlayPresenter& presenter = *fight->getWorldPlayPresenter();
    const engine::Vec2 restingLayer = fight->getLayer(WorldBaseScene::kGameLayer)->getPosition();

    B2BaseSprite* hit = nullptr;
    for (int frame = 0; frame < 3000 && !hit; ++frame) {
        runner->runFrames(1);
        hit = spriteShowingPoints(presenter);
    }
    ASSERT_NE(hit, nullptr) << "no creature was hit";
    EXPECT_EQ(hit->getPointsLabel()->getOpacity(), 255) << "the number arrives with the hit";
    EXPECT_GT(hit->getPointsLabel()->getScale(), 1.0f) << "and pops";
    // The flash: a picture over the body, in the game layer, where the body is.
    int flashes = 0;
    for (engine::Node* node : fight->getLayer(WorldBaseScene::kGameLayer)->getChildren())
        if (auto* image = dynamic_cast<engine::ImageView*>(node);
            image && image->getPosition() == hit->getPosition())
            ++flashes;
    EXPECT_EQ(flashes, 1);
    EXPECT_NE(hit->getScaleX(), hit->getScaleY()) << "squashed towards the hit";
    EXPECT_GE(fight->getHitEffects()->getHitsThisFlight(), 1);
    EXPECT_FALSE(hit->getHpLabel()->isVisible()) << "a defeated blob shows no 0";

    // loc1.level01's blobs fall at one hit: the defeat shakes the arena, and the shake is over,
    // the layers back in place, within its time.
    EXPECT_TRUE(fight->getHitEffects()->isShaking());
    int shakeFrames = 0;
    while (fight->getHitEffects()->isShaking() && shakeFrames < 600) {
        runner->runFrames(1);
        ++shakeFrames;
    }
    EXPECT_LE(shakeFrames, static_cast<int>(HitEffects::kShakeTime * 60.0f) + 2);
    EXPECT_EQ(fight->getLayer(WorldBaseScene::kGameLayer)->getPosition(), restingLayer);
    // The number then rises and fades, still in the plain number's 2 s.
    runner->runFrames(static_cast<int>(B2BaseSprite::kPointsTime * 60.0f) + 2);
    EXPECT_FALSE(hit->getPointsLabel()->isVisible() && hit->getPointsLabel()->getOpacity() > 0);
}

TEST_F(FightEffectsTest, FlyingCoinsLandInTheTopBarWhichCountsUpToTheFightsCoins) {
    WorldPlayScene* fight = start("", copy.path() + "coins.json");
    ASSERT_NE(fight, nullptr) << err.str();
    FightTopBar* bar = fight->getTopBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getNameLabel()->getString(), "LEVEL 1");
    EXPECT_EQ(bar->getCoinsLabel()->getString(), "0");
    // The banner as the fight opens, gone within its time.
    ASSERT_NE(fight->getLevelBanner(), nullptr);
    EXPECT_EQ(fight->getLevelBanner()->getString(), "FIGHT!");
    EXPECT_TRUE(fight->getLevelBanner()->isVisible());
    WorldPlayPresenter& presenter = *fight->getWorldPlayPresenter();
    runner->runFrames(1);
    EXPECT_EQ(bar->getCreaturesLeft(), 6) << "loc1.level01's six blobs; its coin is no enemy";
    runner->runFrames(static_cast<int>(WorldPlayScene::kBannerTime * 60.0f) + 4);
    EXPECT_EQ(fight->getLevelBanner(), nullptr);

    // A coin in flight ends on the counter's icon.
    engine::Node* front = fight->getLayer(WorldBaseScene::kFrontLayer);
    bool sawFlight = false;
    for (int frame = 0; frame < 20000 && !fight->getWinPopup()->isVisible(); ++frame) {
        const std::size_t before = front->getChildrenCount();
        runner->runFrames(1);
        if (!sawFlight && front->getChildrenCount() > before) {
            engine::RefPtr<engine::Node> coin(front->getChildren().back());
            for (int step = 0; step < 29; ++step)
                runner->runFrames(1);
            EXPECT_NEAR(coin->getPosition().x, bar->coinTarget().x, 1.0f);
            EXPECT_NEAR(coin->getPosition().y, bar->coinTarget().y, 1.0f);
            sawFlight = true;
        }
    }
    ASSERT_TRUE(fight->getWinPopup()->isVisible());
    EXPECT_TRUE(sawFlight);
    runner->runFrames(120);
    EXPECT_GT(presenter.getResultCoins(), 0);
    EXPECT_EQ(bar->getLandedCoins(), presenter.getResultCoins());
    EXPECT_EQ(bar->getShownCoins(), presenter.getResultCoins());
    EXPECT_EQ(bar->getCoinsLabel()->getString(), std::to_string(presenter.getResultCoins()));
    EXPECT_EQ(bar->getCreaturesLeft(), 0);

    // The win popup stands on its framed panel, with its own picture, over a lighter dim that
    // has faded in.
    WinPopup2* win = fight->getWinPopup();
    EXPECT_EQ(win->getMainImageNode()->getFileName(), WorldPlayScene::kWinImage);
    int panels = 0;
    for (engine::Node* child : win->getChildren())
        if (auto* image = dynamic_cast<engine::ImageView*>(child);
            image && image->getFileName() == WorldPlayScene::kPopupPanelImage)
            ++panels;
    EXPECT_EQ(panels, 1);
    EXPECT_EQ(fight->getBackShadow()->getOpacity(), WorldPlayScene::kLightShadowOpacity);
}

// The popups' panel stays inside the smallest windows with a margin, at the arena's scale, and
// its button inside the panel with one too.
TEST_F(FightEffectsTest, TheWinPopupsPanelKeepsItsMarginsInTheSmallestWindow) {
    for (const engine::Size window : {engine::Size{320.0f, 480.0f}, engine::Size{480.0f, 854.0f}}) {
        SCOPED_TRACE(window.width);
        WorldPlayScene* fight = start("", copy.path() + "small.json", window);
        ASSERT_NE(fight, nullptr) << err.str();
        playToTheEnd(fight);
        runner->runFrames(60);
        engine::ImageView* panel = nullptr;
        for (engine::Node* child : fight->getWinPopup()->getChildren())
            if (auto* image = dynamic_cast<engine::ImageView*>(child);
                image && image->getFileName() == WorldPlayScene::kPopupPanelImage)
                panel = image;
        ASSERT_NE(panel, nullptr);
        const engine::AffineTransform toWindow = panel->getNodeToWorldTransform();
        const engine::Vec2 low = toWindow.apply({0.0f, 0.0f});
        const engine::Vec2 high = toWindow.apply(panel->getContentSize().toVec2());
        const float margin = 0.02f * window.width;
        EXPECT_GE(low.x, margin);
        EXPECT_LE(high.x, window.width - margin);
        EXPECT_GE(low.y, 0.0f);
        EXPECT_LE(high.y, window.height);
        EXPECT_NEAR(high.x - low.x, scaledValue(WorldPlayScene::kPanelWidth) * fight->getArenaFit().scale,
                    1.0f)
            << "as large as the arena";
        const engine::Rect button = inWindow(fight->getWinPopup()->getContinueButton());
        EXPECT_GE(button.getMinY() - low.y, margin) << "the MAP button clear of the panel's rim";
        EXPECT_GE(button.getMinX() - low.x, margin);
        EXPECT_GE(high.x - button.getMaxX(), margin);
        ASSERT_TRUE(runner->finish()) << err.str();
        runner.reset();
    }
}

TEST_F(FightEffectsTest, TheWinIsCelebratedBeforeItsPopupWhichCountsTheCoinsUpAndCheers) {
    WorldPlayScene* fight = start("", copy.path() + "cheer.json", {480, 854});
    ASSERT_NE(fight, nullptr) << err.str();
    engine::Node* front = fight->getLayer(WorldBaseScene::kFrontLayer);
    WinPopup2* win = fight->getWinPopup();
    int celebratedAt = -1, frame = 0;
    for (; frame < 20000 && !win->isVisible(); ++frame) {
        runner->runFrames(1);
        if (celebratedAt < 0 && front->getChildByName(WinCelebration::kBannerName))
            celebratedAt = frame;
    }
    ASSERT_TRUE(win->isVisible());
    ASSERT_GE(celebratedAt, 0) << "the still screen before the popup is filled";
    const auto* banner = dynamic_cast<engine::Text*>(front->getChildByName(WinCelebration::kBannerName));
    EXPECT_TRUE(banner == nullptr || banner->getOpacity() == 0) << "and it is over when the popup comes";
    // The fight's own pause before its popup, unchanged: the celebration fills most of it.
    const int stillFrames = frame - celebratedAt;
    EXPECT_GE(stillFrames, 120);
    EXPECT_GE(static_cast<int>(WinCelebration::kTime * 60.0f), stillFrames - 30);

    // The dim fades in under the popup rather than appearing at once.
    EXPECT_LT(fight->getBackShadow()->getOpacity(), WorldPlayScene::kLightShadowOpacity);
    const int coins = fight->getWorldPlayPresenter()->getResultCoins();
    ASSERT_GT(coins, 0);
    EXPECT_EQ(win->getShownCoins(), 0) << "the count starts from nothing";
    engine::ImageView* picture = win->getMainImageNode();
    std::vector<int> shown{win->getShownCoins()};
    float lowest = picture->getPositionY(), highest = lowest;
    for (int i = 0; i < static_cast<int>((WinPopup2::kCountDelay + WinPopup2::kCountTime) * 60.0f) + 3; ++i) {
        runner->runFrames(1);
        if (win->getShownCoins() != shown.back())
            shown.push_back(win->getShownCoins());
        lowest = std::min(lowest, picture->getPositionY());
        highest = std::max(highest, picture->getPositionY());
    }
    EXPECT_EQ(shown.back(), coins);
    EXPECT_EQ(fight->getBackShadow()->getOpacity(), WorldPlayScene::kLightShadowOpacity);
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end())) << "it only rises";
    EXPECT_EQ(win->getCoinsView()->getHtml(), WinPopup2::getCoinsHtml(coins));
    EXPECT_NEAR(lowest, scaledValue(-300), 0.5f) << "the picture stands where the popup puts it";
    EXPECT_GT(highest - lowest, 2.0f) << "and hops for joy";
}

TEST_F(FightEffectsTest, TheLosePopupSaysWhyOverItsOwnPictureOnItsPanel) {
    WorldPlayScene* fight = start(contentLostAtOnce(), copy.path() + "lost.json", {480, 854});
    ASSERT_NE(fight, nullptr) << err.str();
    LosePopup2* lose = fight->getLosePopup();
    for (int frame = 0; frame < 6000 && !lose->isVisible(); ++frame)
        runner->runFrames(1);
    ASSERT_TRUE(lose->isVisible()) << "the fixture level is lost";
    runner->runFrames(60);
    EXPECT_EQ(lose->getMainImageNode()->getFileName(), WorldPlayScene::kLoseImage);
    EXPECT_NE(WorldPlayScene::kLoseImage, std::string(WorldPlayScene::kWinImage));
    EXPECT_EQ(lose->getMainImageNode()->getPosition(),
              (engine::Vec2{0.0f, scaledValue(WorldPlayScene::kLosePictureY)}));
    EXPECT_EQ(fight->getBackShadow()->getOpacity(), WorldPlayScene::kLightShadowOpacity);
    // Where the win popup has its coins, the lose popup says why.
    ASSERT_NE(lose->getReasonLabel(), nullptr);
    EXPECT_EQ(lose->getReasonLabel()->getString(), WorldPlayScene::kLoseReason);
    const engine::Rect reason = inWindow(lose->getReasonLabel());
    // Between the title and the buttons, with room left on both sides of the picture.
    engine::ImageView* panel = panelOf(lose);
    ASSERT_NE(panel, nullptr);
    const engine::Rect box = inWindow(panel);
    const engine::Rect picture = inWindow(lose->getMainImageNode());
    const float margin = 0.02f * 480.0f;
    for (engine::Button* button : {lose->getMapButton(), lose->getRetryButton()}) {
        const engine::Rect drawn = inWindow(button);
        EXPECT_GE(drawn.getMinX() - box.getMinX(), margin);
        EXPECT_GE(box.getMaxX() - drawn.getMaxX(), margin);
        EXPECT_GE(drawn.getMinY() - box.getMinY(), margin);
        EXPECT_LT(drawn.getMaxY(), picture.getMinY() + 0.2f * picture.size.height) << "below the picture";
    }
    EXPECT_LT(reason.getMaxY(), inWindow(lose->getTitleView()).getMidY());
    EXPECT_GT(reason.getMinY(), picture.getMidY()) << "the line above the picture";
    EXPECT_GE(reason.getMinX() - box.getMinX(), margin);
    EXPECT_GE(box.getMaxX() - reason.getMaxX(), margin);
}

TEST_F(FightEffectsTest, SwitchedOffTheSameFightEndsTheSameWayWithTheSameHash) {
    std::optional<FightReplay> ends[2];
    int frames[2] = {0, 0};
    const std::string content[2] = {"", contentWithoutEffects()};
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "effects on" : "effects off");
        const std::string record = copy.path() + "run" + std::to_string(run) + ".json";
        WorldPlayScene* fight = start(content[run], record);
        ASSERT_NE(fight, nullptr) << err.str();
        EXPECT_EQ(fight->getHitEffects() != nullptr, run == 0);
        EXPECT_EQ(fight->getTopBar() != nullptr, run == 0);
        EXPECT_EQ(FightEffects::on(), run == 0);
        frames[run] = playToTheEnd(fight);
        ASSERT_TRUE(runner->finish()) << err.str();
        runner.reset();
        EXPECT_FALSE(FightEffects::on()) << "the screen takes its effects with it";
        std::string error;
        ends[run] = FightReplay::load(record, error);
        ASSERT_TRUE(ends[run].has_value()) << error;
        ASSERT_TRUE(ends[run]->end.has_value());
    }
    EXPECT_EQ(ends[0]->end->hash, ends[1]->end->hash);
    EXPECT_EQ(ends[0]->end->turns, ends[1]->end->turns);
    EXPECT_EQ(ends[0]->end->coins, ends[1]->end->coins);
    // Frames are not compared: a fight in the window takes a few frames more or fewer from one
    // run to the next, effects or none (the screen shows a result when its animations allow).
    EXPECT_GT(frames[0], 0);
    EXPECT_GT(frames[1], 0);
}

} // namespace

namespace {

// The hero's picture eases onto its line at a landing, the first one as the fight opens included;
// once the body stands still the picture must still arrive on it, not stop where the ease was.
TEST_F(FightEffectsTest, TheRestingHerosPictureEndsOnItsBody) {
    engine::Random::seed(5489u);
    CommandLine line = commandLine(Mode::Png, "", CommandLine::kDefaultSize);
    line.level = "loc1.level01";
    line.pngFile = copy.path() + "last.png";
    ASSERT_TRUE(makeRunner(line).start()) << err.str();
    runner->runFrames(90);
    WorldPlayScene* fight = runningScreen<WorldPlayScene>();
    ASSERT_NE(fight, nullptr);
    ASSERT_EQ(fight->getWorldPlayPresenter()->getPlayers().size(), 1u);
    GameBody* hero = *fight->getWorldPlayPresenter()->getPlayers().begin();
    auto* sprite = dynamic_cast<B2BaseSprite*>(hero->getSprite());
    ASSERT_NE(sprite, nullptr);
    EXPECT_FALSE(sprite->isSettling());
    const engine::Vec2 before = sprite->getPosition();
    sprite->setPosition(hero->getBox2DPosition(), hero->getPhysicsBody()->GetAngle());
    EXPECT_EQ(sprite->getPosition(), before) << "the picture stands where its body puts it";
}

} // namespace
