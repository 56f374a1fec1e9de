#include "engine/scene/Sprite.h"
#include "engine/files/FileUtils.h"
#include "engine/files/TextureCache.h"
#include "engine/scene/SpriteFrame.h"
#include "support/HeadlessDirector.h"
#include "support/PngFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class SpriteTest : public testkit::DirectorTest {
protected:
    // The folder member is already constructed when this body runs, although it is declared
    // further down. The paths are searched with pics/ first and the root second, so tests name
    // both box.png and sheet.png without a folder.
    SpriteTest() {
        testkit::writePng(folder, "pics/box.png", 40, 20, Color4B{200, 100, 50, 255});
        testkit::writePng(folder, "sheet.png", 64, 32);
        testkit::writeBrokenPicture(folder, "pics/broken.png");
        FileUtils::getInstance().setSearchPaths({folder.path() + "pics/", folder.path()});
    }

    const HeadlessRenderer::Command& onlyCommand() {
        // An EXPECT and not an ASSERT, because the fatal form returns without a value and so
        // cannot be used in a function that returns one.
        EXPECT_EQ(renderer().commands().size(), 1u);
        return renderer().commands().front();
    }

    testkit::TempFolder folder;
};

// Corners are listed from the bottom left round to the bottom right, top right and top left, with
// y pointing up. The small tolerance absorbs float rounding from rotation and skew.
void expectCorners(const Quad& quad, std::initializer_list<Vec2> expected) {
    int i = 0;
    for (Vec2 corner : expected) {
        EXPECT_NEAR(quad.corners[i].x, corner.x, 1e-3f) << "corner " << i;
        EXPECT_NEAR(quad.corners[i].y, corner.y, 1e-3f) << "corner " << i;
        ++i;
    }
}

TEST_F(SpriteTest, FromFileThroughSearchPathsTakesThePictureSize) {
    Sprite* sprite = Sprite::create("box.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(40, 20));
    EXPECT_EQ(sprite->getTextureRect(), Rect(0, 0, 40, 20));
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2::ANCHOR_MIDDLE);
    ASSERT_NE(sprite->getTexture(), nullptr);
    EXPECT_EQ(sprite->getTexture()->getPixelsWide(), 40);
}

TEST_F(SpriteTest, MissingOrUnreadablePictureGivesNoSprite) {
    // No frame is stepped before the count is compared, so a failed creation has to free its
    // object at once and cannot leave it for the end of the frame. The count also shows that no
    // texture stays cached for a broken picture.
    const long before = Ref::liveObjects();
    EXPECT_EQ(Sprite::create("absent.png"), nullptr);
    EXPECT_EQ(Sprite::create("broken.png"), nullptr);
    EXPECT_EQ(Sprite::create(""), nullptr);
    EXPECT_EQ(Sprite::create("broken.png", Rect(0, 0, 4, 4)), nullptr);
    EXPECT_EQ(Sprite::createWithTexture(nullptr), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrame(nullptr), nullptr);
    EXPECT_EQ(SpriteFrame::create("absent.png"), nullptr);
    EXPECT_EQ(SpriteFrame::create("broken.png", Rect(0, 0, 1, 1)), nullptr);
    EXPECT_EQ(Ref::liveObjects(), before);
}

TEST_F(SpriteTest, SettingAMissingPictureKeepsTheOldOne) {
    Sprite* sprite = Sprite::create("box.png");
    // The pointer is compared after the failed call, so even an equal picture loaded into a new
    // texture would not pass.
    Texture2D* old = sprite->getTexture();
    EXPECT_FALSE(sprite->setTexture("absent.png"));
    EXPECT_EQ(sprite->getTexture(), old);
    EXPECT_EQ(sprite->getContentSize(), Size(40, 20));
}

TEST_F(SpriteTest, TextureRectSetsTheContentSizeAndTheSource) {
    // Objects made before a frame is stepped die with it: the scene comes first.
    Scene* scene = runScene();
    Sprite* sprite = Sprite::create("sheet.png", Rect(16, 8, 16, 8));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(16, 8));
    // The content size follows the new rectangle, growing from 16 × 8 to 32 × 32, and the draw
    // command must take its source from this one and not from the rectangle given at creation.
    sprite->setTextureRect(Rect(0, 0, 32, 32));
    EXPECT_EQ(sprite->getContentSize(), Size(32, 32));
    scene->addChild(sprite);
    sprite->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    stepFrames(1);
    EXPECT_EQ(onlyCommand().source, Rect(0, 0, 32, 32));
}

TEST_F(SpriteTest, FrameGivesTextureRectAndOriginalSize) {
    Scene* scene = runScene();
    Texture2D* sheet = TextureCache::getInstance().addImage("sheet.png");
    // The sprite keeps the frame's texture, not the frame: the test keeps the frame.
    RefPtr<SpriteFrame> frame(
        SpriteFrame::createWithTexture(sheet, Rect(0, 0, 10, 10), Vec2(2, 0), Size(20, 16)));
    Sprite* sprite = Sprite::createWithSpriteFrame(frame.get());
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getTexture(), sheet);
    EXPECT_EQ(sprite->getContentSize(), Size(20, 16));
    EXPECT_TRUE(sprite->isFrameDisplayed(frame.get()));

    // The trimmed rectangle sits centred in the original size, moved by the offset.
    sprite->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    scene->addChild(sprite);
    stepFrames(1);
    // Left edge: (20 - 10) / 2 + 2 = 7. Bottom edge: (16 - 10) / 2 + 0 = 3. The 10 × 10 rectangle
    // then ends at (17, 13).
    expectCorners(onlyCommand().quad, {{7, 3}, {17, 3}, {17, 13}, {7, 13}});

    SpriteFrame* shown = sprite->getSpriteFrame();
    ASSERT_NE(shown, nullptr);
    // The frame is compared by its values, not by pointer, since the sprite does not hold the
    // frame it was made from.
    EXPECT_EQ(shown->getRect(), frame->getRect());
    EXPECT_EQ(shown->getOriginalSize(), frame->getOriginalSize());
    EXPECT_EQ(Sprite::create()->getSpriteFrame(), nullptr);
}

// A picture drawn for a larger profile shows at the smaller one's size with all its pixels:
// the whole texture is the source, the quad and the content size are its pixels times the scale,
// and a frame shown later (a trimmed one too) follows the same scale.
TEST_F(SpriteTest, APixelScaleSizesThePictureAndEveryLaterFrameWithAllTheirPixels) {
    Scene* scene = runScene();
    Sprite* sprite = Sprite::create("box.png"); // 40 × 20
    ASSERT_NE(sprite, nullptr);
    sprite->setPixelScale(0.5f);
    EXPECT_EQ(sprite->getContentSize(), Size(20, 10));
    sprite->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    scene->addChild(sprite);
    stepFrames(1);
    EXPECT_EQ(onlyCommand().source, Rect(0, 0, 40, 20));
    expectCorners(onlyCommand().quad, {{0, 0}, {20, 0}, {20, 10}, {0, 10}});

    Texture2D* sheet = TextureCache::getInstance().addImage("sheet.png");
    RefPtr<SpriteFrame> frame(
        SpriteFrame::createWithTexture(sheet, Rect(0, 0, 10, 10), Vec2(2, 0), Size(20, 16)));
    sprite->setSpriteFrame(frame.get());
    EXPECT_EQ(sprite->getContentSize(), Size(10, 8));
    stepFrames(1);
    expectCorners(onlyCommand().quad, {{3.5f, 1.5f}, {8.5f, 1.5f}, {8.5f, 6.5f}, {3.5f, 6.5f}});
    EXPECT_TRUE(sprite->isFrameDisplayed(frame.get()));
}

TEST_F(SpriteTest, DrawsItsQuadWithEveryTransform) {
    Scene* scene = runScene();
    Node* parent = Node::create();
    parent->setPosition(100, 50);
    parent->setScale(2.0f);
    scene->addChild(parent);
    Sprite* sprite = Sprite::create("box.png"); // 40 × 20, anchored in the middle
    sprite->setPosition(10, 10);
    sprite->setRotation(90); // clockwise
    parent->addChild(sprite);
    stepFrames(1);

    // In the parent: centre (10, 10); a quarter turn clockwise takes the bottom left corner
    // (-20, -10 from the centre) to (-10, +20), so to (0, 30). The parent doubles and moves
    // by (100, 50).
    const auto& cmd = onlyCommand();
    EXPECT_EQ(cmd.texture.get(), sprite->getTexture());
    EXPECT_EQ(cmd.source, Rect(0, 0, 40, 20));
    expectCorners(cmd.quad, {{100, 110}, {100, 30}, {140, 30}, {140, 110}});
}

TEST_F(SpriteTest, SkewAndFlipMoveTheCorners) {
    Scene* scene = runScene();
    Sprite* sprite = Sprite::create("box.png");
    sprite->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    sprite->setSkewX(45); // x moves by y
    sprite->setFlippedX(true);
    scene->addChild(sprite);
    stepFrames(1);
    // Flipped: the texture's left edge lands on the quad's right side.
    expectCorners(onlyCommand().quad, {{40, 0}, {0, 0}, {20, 20}, {60, 20}});
}

TEST_F(SpriteTest, TintIsTheDisplayedColourAndOpacity) {
    Scene* scene = runScene();
    Node* parent = Node::create();
    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    parent->setOpacity(128);
    parent->setColor({255, 0, 255});
    scene->addChild(parent);
    Sprite* sprite = Sprite::create("box.png");
    sprite->setColor({100, 200, 255});
    sprite->setOpacity(255);
    parent->addChild(sprite);
    stepFrames(1);
    // Each channel is the product of parent and child over 255: red 100 × 255 / 255 = 100, green
    // 200 × 0 / 255 = 0, blue 255, opacity 255 × 128 / 255 = 128.
    EXPECT_EQ(onlyCommand().color, Color4B(100, 0, 255, 128));
}

TEST_F(SpriteTest, HiddenOrEmptySpritesDrawNothing) {
    Scene* scene = runScene();
    Sprite* hidden = Sprite::create("box.png");
    hidden->setVisible(false);
    scene->addChild(hidden);
    // A sprite without a texture has nothing to draw, even though it is visible and in the scene.
    scene->addChild(Sprite::create());
    stepFrames(1);
    EXPECT_TRUE(renderer().commands().empty());
}

TEST_F(SpriteTest, SpritesDieWithTheFrameUnlessKept) {
    const long before = Ref::liveObjects();
    // The result is dropped on purpose: with no parent and no RefPtr, nothing holds the sprite
    // past the end of the frame.
    Sprite::create("box.png");
    stepFrames(1);
    // The cached texture stays; the sprite is gone.
    EXPECT_EQ(Ref::liveObjects(), before + 1);
    TextureCache::getInstance().removeAllTextures();
    EXPECT_EQ(Ref::liveObjects(), before);
}

} // namespace
