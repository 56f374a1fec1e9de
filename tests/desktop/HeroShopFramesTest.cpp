// The hero shop of the shipped content through the real map screen, opened with --shop at
// several windows: every line of a hero's page (its name, its description in lines, its
// status, what its next level gives) stays inside the window.
#include "RunnerFixture.h"

#include "map/GameMapScene.h"
#include "map/HeroDetailsPopup2.h"
#include "toolkit/RunningScreen.h"

#include "engine/ui/Text.h"

#include <string>
#include <vector>

using Mode = CommandLine::Mode;

namespace {

class HeroShopFramesTest : public RunnerFixture {
protected:
    // Every visible text with something to say under `root`.
    static void textsUnder(engine::Node* root, std::vector<engine::Text*>& texts) {
        for (engine::Node* child : root->getChildren()) {
            if (!child->isVisible())
                continue;
            if (auto* text = dynamic_cast<engine::Text*>(child); text && !text->getString().empty())
                texts.push_back(text);
            textsUnder(child, texts);
        }
    }

    testkit::TempFolder frames;
};

TEST_F(HeroShopFramesTest, EveryLineOfAHerosPageStaysInsideTheWindow) {
    const engine::Size windows[] = {{480, 854}, {720, 1280}, {1440, 2560}, {320, 480}};
    for (const engine::Size window : windows) {
        for (const char* hero : {"hero1", "hero2", "hero3", "hero4"}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(window.width)) + " " + hero);
            CommandLine line = commandLine(Mode::Png, "", window);
            line.map = true;
            line.shopHero = hero;
            line.pngFile = frames.path() + "shop.png";
            ASSERT_TRUE(makeRunner(line).start()) << err.str();
            runner->runFrames(45);
            auto* map = runningScreen<GameMapScene>();
            ASSERT_NE(map, nullptr);
            HeroDetailsPopup2* page = map->getHeroDetailsPopup();
            ASSERT_TRUE(page->isVisible());
            EXPECT_FALSE(page->getNameLabel()->getString().empty()) << "the hero's name shows";
            EXPECT_TRUE(page->getStatusLabel()->isVisible());
            std::vector<engine::Text*> texts;
            textsUnder(page, texts);
            // The name, the description, the status, and the button texts at least.
            EXPECT_GE(texts.size(), 4u);
            for (engine::Text* text : texts) {
                SCOPED_TRACE(text->getString());
                const engine::AffineTransform toWindow = text->getNodeToWorldTransform();
                const engine::Rect drawn = text->getTextRect();
                const float left = toWindow.apply({drawn.getMinX(), drawn.getMinY()}).x;
                const float right = toWindow.apply({drawn.getMaxX(), drawn.getMaxY()}).x;
                EXPECT_GE(left, 0.0f);
                EXPECT_LE(right, window.width);
            }
            EXPECT_TRUE(runner->finish()) << err.str();
            runner.reset();
        }
    }
}

TEST_F(HeroShopFramesTest, AnUnknownHeroIsRefusedWithTheHeroesThereAre) {
    CommandLine line = commandLine(Mode::Png, "", {480, 854});
    line.map = true;
    line.shopHero = "hero9";
    line.pngFile = frames.path() + "shop.png";
    EXPECT_FALSE(makeRunner(line).start());
    EXPECT_NE(err.str().find("no hero 'hero9' (heroes: hero1, hero2, hero3, hero4)"), std::string::npos)
        << err.str();
    runner.reset();
}

} // namespace
