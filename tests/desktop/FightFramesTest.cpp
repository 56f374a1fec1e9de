#include "RunnerFixture.h"
#include "WindowBox.h"

#include "AutoPlayer.h"

#include "fight/core/AB2BaseSprite.h"
#include "fight/core/GameBody.h"
#include "fight/play/WorldPlayPresenter.h"
#include "fight/screen/WorldPlayScene.h"
#include "fight/sprites/B2BaseSprite.h"
#include "fight/sprites/BaseSprite.h"
#include "toolkit/RunningScreen.h"

#include <box2d/box2d.h>

#include "engine/base/Random.h"
#include "engine/files/Image.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

using Mode = CommandLine::Mode;

namespace {

using windowtest::Box;
using windowtest::windowBox;

bool shown(const engine::Node* node) {
    for (; node; node = node->getParent())
        if (!node->isVisible())
            return false;
    return true;
}

// The part pictures of a body sprite that are on screen: its shown sprites with a picture.
void collectPictures(const engine::Node* node, std::vector<const engine::Node*>& out) {
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(node); sprite && sprite->getTexture() && shown(sprite))
        out.push_back(sprite);
    for (const engine::Node* child : node->getChildren())
        collectPictures(child, out);
}

// Everything of the screen that draws: shown pictures and texts.
void collectDrawn(const engine::Node* node, std::vector<const engine::Node*>& out) {
    if (!node->isVisible())
        return;
    const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
    const auto* image = dynamic_cast<const engine::ImageView*>(node);
    if ((sprite && sprite->getTexture()) || (image && image->getTexture()) ||
        dynamic_cast<const engine::Text*>(node))
        out.push_back(node);
    for (const engine::Node* child : node->getChildren())
        collectDrawn(child, out);
}

// A picture shrunk to `columns` × `rows` cells, each the mean colour of its pixels (RGB).
std::vector<float> shrink(const engine::Image& image, int columns, int rows) {
    std::vector<float> cells(static_cast<std::size_t>(columns * rows * 3), 0.0f);
    std::vector<int> counts(static_cast<std::size_t>(columns * rows), 0);
    const auto& data = image.getData();
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x) {
            const int cell = (y * rows / image.getHeight()) * columns + x * columns / image.getWidth();
            const std::size_t pixel = static_cast<std::size_t>(y * image.getWidth() + x) * 4;
            for (int c = 0; c < 3; ++c)
                cells[static_cast<std::size_t>(cell * 3 + c)] += data[pixel + static_cast<std::size_t>(c)];
            ++counts[static_cast<std::size_t>(cell)];
        }
    for (std::size_t i = 0; i < cells.size(); ++i)
        cells[i] /= static_cast<float>(std::max(1, counts[i / 3]));
    return cells;
}

struct Profile {
    const char* folder;
    engine::Size window;
};

// The same fight of the busiest shipped levels, played by itself, drawn offscreen at three
// display profiles a little after the hero's first launch.
class FightFramesTest : public RunnerFixture {
protected:
    static constexpr const char* kLevel = "loc1.level03";
    static constexpr int kFramesInFlight = 24;
    static constexpr int kColumns = 45;
    static constexpr int kRows = 80;

    // Plays until the hero has flown for a while; false when it never launches.
    bool playIntoFlight(const Profile& profile) {
        engine::Random::seed(5489u);
        CommandLine line = commandLine(Mode::Png, "", profile.window);
        line.level = kLevel;
        line.autoplay = true;
        line.pngFile = frames.path() + profile.folder + ".png";
        if (!makeRunner(line).start())
            return false;
        for (int frame = 0; frame < 1200 && runner->getAutoPlayer()->getLaunches() == 0; ++frame)
            runner->runFrames(1);
        runner->runFrames(kFramesInFlight);
        return runner->getAutoPlayer()->getLaunches() == 1 && runningScreen<WorldPlayScene>();
    }

    testkit::TempFolder frames;
};

TEST_F(FightFramesTest, AFightInFlightDrawsTheSameInsideTheArenaAtEveryProfile) {
    const Profile profiles[] = {{"res_m", {480, 854}}, {"res_xl", {720, 1280}}, {"res_6xl", {2000, 3556}}};
    std::vector<std::vector<float>> shrunk;
    // Where the bodies with pictures are at the first profile, in shares of the screen.
    std::vector<engine::Vec2> bodyCentres;
    for (const Profile& profile : profiles) {
        SCOPED_TRACE(profile.folder);
        ASSERT_TRUE(playIntoFlight(profile)) << err.str();
        WorldPlayScene* fight = runningScreen<WorldPlayScene>();
        WorldPlayPresenter* presenter = fight->getWorldPlayPresenter();
        ASSERT_FALSE(presenter->isAiming()) << "the hero is in flight";

        // The arena on the screen: the physics frame around the window's centre.
        const float scale = static_cast<float>(BaseSprite::PTM_RATIO);
        const float x0 = static_cast<float>(BaseSprite::X_OFFSET);
        const float y0 = static_cast<float>(BaseSprite::Y_OFFSET);
        const engine::Rect frame = WorldPlayPresenter::kFrame;
        const Box arena{x0 + frame.getMinX() * scale, y0 + frame.getMinY() * scale,
                        x0 + frame.getMaxX() * scale, y0 + frame.getMaxY() * scale};
        const Box screen{0, 0, profile.window.width, profile.window.height};
        // One pixel of the smallest profile, for rounding in the art's sizes.
        const float slack = scale / 16.0f;

        int pictures = 0;
        for (const auto* set : {&presenter->getCreatures(), &presenter->getPlayers(), &presenter->getLoots()})
            for (GameBody* body : *set) {
                auto* sprite = dynamic_cast<B2BaseSprite*>(body->getSprite());
                ASSERT_NE(sprite, nullptr);
                if (!shown(sprite))
                    continue;
                // The body's rectangle: its physics position and half sizes on the screen.
                ASSERT_NE(body->getPhysicsBody(), nullptr);
                const b2Vec2 at = body->getPhysicsBody()->GetPosition();
                const b2Vec2 half = sprite->getContentSize();
                const Box rect{x0 + (at.x - half.x) * scale, y0 + (at.y - half.y) * scale,
                               x0 + (at.x + half.x) * scale, y0 + (at.y + half.y) * scale};
                std::vector<const engine::Node*> parts;
                collectPictures(sprite, parts);
                for (const engine::Node* part : parts) {
                    ++pictures;
                    EXPECT_TRUE(rect.contains(windowBox(part), slack))
                        << sprite->getName() << ": picture " << windowBox(part) << " outside the body " << rect;
                    EXPECT_TRUE(arena.contains(windowBox(part), slack))
                        << sprite->getName() << ": picture " << windowBox(part) << " outside the arena " << arena;
                }
                if (!parts.empty() && &profile == &profiles[0])
                    bodyCentres.push_back({(rect.left + rect.right) * 0.5f / profile.window.width,
                                           (rect.bottom + rect.top) * 0.5f / profile.window.height});
            }
        EXPECT_GT(pictures, 5);
        if (&profile == &profiles[0]) {
            EXPECT_GT(bodyCentres.size(), 5u);
        }

        std::vector<const engine::Node*> drawn;
        collectDrawn(fight, drawn);
        for (const engine::Node* node : drawn) {
            // The backgrounds are made for the tallest screens and cover this one.
            if (node == fight->getBackImage() || node == fight->getSceneImage())
                EXPECT_TRUE(windowBox(node).contains(screen, 0.0f)) << windowBox(node) << " leaves the screen bare";
            else
                EXPECT_TRUE(screen.contains(windowBox(node), 1.0f))
                    << node->getName() << " " << windowBox(node) << " outside the screen";
        }

        ASSERT_TRUE(runner->finish()) << err.str();
        engine::Image picture;
        ASSERT_TRUE(picture.initWithImageFile(frames.path() + profile.folder + ".png"));
        ASSERT_EQ(picture.getWidth(), static_cast<int>(profile.window.width));
        shrunk.push_back(shrink(picture, kColumns, kRows));
    }

    // Shrunk to the same small size the three frames differ only by the art's own detail (the
    // text outlines keep their width in pixels), and each body looks the same where it is.
    const auto cellOf = [](engine::Vec2 share) {
        const int column = std::clamp(static_cast<int>(share.x * kColumns), 0, kColumns - 1);
        const int row = std::clamp(static_cast<int>((1.0f - share.y) * kRows), 0, kRows - 1);
        return static_cast<std::size_t>(row * kColumns + column);
    };
    for (std::size_t i = 1; i < shrunk.size(); ++i) {
        SCOPED_TRACE(std::string(profiles[i].folder) + " against " + profiles[0].folder);
        float total = 0.0f;
        for (std::size_t c = 0; c < shrunk[0].size(); ++c)
            total += std::abs(shrunk[i][c] - shrunk[0][c]);
        EXPECT_LT(total / static_cast<float>(shrunk[0].size()), 4.0f);
        for (const engine::Vec2 centre : bodyCentres) {
            const std::size_t cell = cellOf(centre);
            for (std::size_t c = cell * 3; c < cell * 3 + 3; ++c)
                EXPECT_LT(std::abs(shrunk[i][c] - shrunk[0][c]), 48.0f)
                    << "the body at " << centre.x << ", " << centre.y << " of the screen";
        }
    }
}

} // namespace
