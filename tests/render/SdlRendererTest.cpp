#include "OffscreenFixture.h"

#include "engine/scene/Layer.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

#include <tuple>
#include <vector>

using namespace engine;

namespace {

using SdlRendererTest = OffscreenFixture;

bool near(Color4B c, Color4B want, int tolerance = 3) {
    return std::abs(c.r - want.r) <= tolerance && std::abs(c.g - want.g) <= tolerance &&
           std::abs(c.b - want.b) <= tolerance;
}

TEST_F(SdlRendererTest, PictureLandsOnItsRectangleWithYUp) {
    auto* image = ImageView::create(picture("red.png", 40, 20, {255, 0, 0, 255}));
    image->setAnchorPoint({0, 0});
    image->setPosition(100, 50);
    scene->addChild(image);
    const Image f = frame();
    ASSERT_EQ(f.getWidth(), 400);
    const auto red = [](Color4B c) { return near(c, {255, 0, 0, 255}); };
    EXPECT_EQ(countPixels(f, {100, 50, 40, 20}, red), 800);
    EXPECT_EQ(countPixels(f, {0, 0, 400, 300}, red), 800);
}

TEST_F(SdlRendererTest, SourceRowsAreNotFlipped) {
    // Top half green, bottom half blue in the file; the same on screen.
    testkit::writePng(pictures, "split.png", 10, 10, [](int, int y) {
        return y < 5 ? Color4B{0, 255, 0, 255} : Color4B{0, 0, 255, 255};
    });
    auto* image = ImageView::create("split.png");
    image->setAnchorPoint({0, 0});
    image->setPosition(0, 0);
    scene->addChild(image);
    const Image f = frame();
    EXPECT_TRUE(near(pixelAt(f, 5, 8), {0, 255, 0, 255}));
    EXPECT_TRUE(near(pixelAt(f, 5, 1), {0, 0, 255, 255}));
}

// A picture larger than the frame, reaching out of it (a background made for taller screens),
// shows the part of it that lies inside, each pixel where it belongs, however large it is.
class LargePictureTest : public OffscreenFixture {
protected:
    LargePictureTest() : OffscreenFixture({720, 1280}) {}
};

TEST_F(LargePictureTest, APictureReachingOutOfTheFrameShowsItsInsideInPlace) {
    // Four quarters of 720 × 1584, each its own colour.
    const Color4B quarters[4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 0, 255}};
    testkit::writePng(pictures, "big.png", 720, 1584, [&](int x, int y) {
        return quarters[(y < 792 ? 0 : 2) + (x < 360 ? 0 : 1)];
    });
    for (const float scale : {1.0f, 2.5f}) {
        SCOPED_TRACE(scale);
        scene->removeAllChildren();
        auto* image = ImageView::create("big.png");
        image->setPosition(360, 640); // centred, reaching out above and below
        image->setScale(scale);
        scene->addChild(image);
        const Image f = frame();
        for (const auto& [x, y, want] : std::vector<std::tuple<int, int, Color4B>>{
                 {5, 1275, quarters[0]}, {350, 650, quarters[0]}, {370, 650, quarters[1]}, {715, 1275, quarters[1]},
                 {5, 5, quarters[2]}, {350, 630, quarters[2]}, {370, 630, quarters[3]}, {715, 5, quarters[3]}})
            EXPECT_TRUE(near(pixelAt(f, x, y), want)) << x << ", " << y;
    }
}

// A magnified picture cut by the frame's border reaches it on every side: no row or column of
// the frame is left bare by rounding its texels inwards (the fight's background, stretched over
// a landscape window, showed a black last row).
class LandscapeFrameTest : public OffscreenFixture {
protected:
    LandscapeFrameTest() : OffscreenFixture({1280, 720}) {}
};

TEST_F(LandscapeFrameTest, AMagnifiedPictureCutByTheBorderCoversEveryEdgePixel) {
    testkit::writePng(pictures, "cover.png", 720, 1584, {0, 200, 0, 255});
    for (const float scale : {1.7825f, 2.67f, 3.1f}) {
        SCOPED_TRACE(scale);
        scene->removeAllChildren();
        auto* image = ImageView::create("cover.png");
        image->setPosition(640.0f, 360.0f);
        image->setScale(scale);
        scene->addChild(image);
        const Image f = frame();
        const auto bare = [](Color4B c) { return !near(c, {0, 200, 0, 255}); };
        EXPECT_EQ(countPixels(f, {0, 0, 1280, 1}, bare), 0);
        EXPECT_EQ(countPixels(f, {0, 719, 1280, 1}, bare), 0);
        EXPECT_EQ(countPixels(f, {0, 0, 1, 720}, bare), 0);
        EXPECT_EQ(countPixels(f, {1279, 0, 1, 720}, bare), 0);
    }
}

TEST_F(SdlRendererTest, RotationScaleAndSkewAreDrawn) {
    const auto white = [](Color4B c) { return near(c, {255, 255, 255, 255}, 10); };
    auto* image = ImageView::create(picture("white.png", 100, 20, {255, 255, 255, 255}));
    image->setPosition(200, 150); // centred
    scene->addChild(image);

    image->setRotation(90); // now 20 wide, 100 high
    Image f = frame();
    EXPECT_GT(countPixels(f, {192, 102, 16, 96}, white), 16 * 96 - 40);
    EXPECT_EQ(countPixels(f, {120, 140, 60, 20}, white), 0);

    image->setRotation(0);
    image->setScale(2.0f, 0.5f); // 200 × 10
    f = frame();
    EXPECT_GT(countPixels(f, {102, 146, 196, 8}, white), 196 * 8 - 40);
    EXPECT_EQ(countPixels(f, {200, 160, 10, 10}, white), 0);

    image->setScale(1.0f);
    image->setSkewX(45); // the top edge leans 20 px right of the bottom edge
    f = frame();
    EXPECT_TRUE(white(pixelAt(f, 245, 159)));  // right of the unskewed top-right corner
    EXPECT_FALSE(white(pixelAt(f, 152, 159))); // left of where the top edge starts now
    EXPECT_TRUE(white(pixelAt(f, 152, 141)));
}

TEST_F(SdlRendererTest, OpacityAndColourBlend) {
    auto* image = ImageView::create(picture("white.png", 50, 50, {255, 255, 255, 255}));
    image->setAnchorPoint({0, 0});
    image->setColor({255, 0, 0});
    image->setOpacity(128);
    scene->addChild(image);

    auto* layer = LayerColor::create({0, 0, 255, 255}, 50, 50);
    layer->setPosition(100, 0);
    layer->setOpacity(64);
    scene->addChild(layer);
    const Image f = frame();
    EXPECT_TRUE(near(pixelAt(f, 25, 25), {128, 0, 0, 255}, 4));
    EXPECT_TRUE(near(pixelAt(f, 125, 25), {0, 0, 64, 255}, 4));
}

// A picture without a transparent pixel is drawn as a copy, not blended, and looks the same:
// its tint still colours it, and a picture with one transparent pixel still lets the
// background show through there.
TEST_F(SdlRendererTest, OpaquePicturesAreCopiedAndLookAsBlendedOnes) {
    scene->addChild(LayerColor::create({0, 0, 255, 255}, 400, 300));
    auto* opaque = ImageView::create(picture("grey.png", 40, 40, {200, 100, 50, 255}));
    opaque->setAnchorPoint({0, 0});
    opaque->setColor({255, 128, 255});
    scene->addChild(opaque);
    testkit::writePng(pictures, "holed.png", 40, 40, [](int x, int y) {
        return x == 10 && y == 10 ? Color4B{0, 0, 0, 0} : Color4B{0, 255, 0, 255};
    });
    auto* holed = ImageView::create("holed.png");
    holed->setAnchorPoint({0, 0});
    holed->setPosition(100, 0);
    scene->addChild(holed);
    const Image f = frame();
    EXPECT_TRUE(sdl->isOpaque(*opaque->getTexture()));
    EXPECT_FALSE(sdl->isOpaque(*holed->getTexture()));
    EXPECT_TRUE(near(pixelAt(f, 20, 20), {200, 50, 50, 255}, 2));
    EXPECT_TRUE(near(pixelAt(f, 120, 20), {0, 255, 0, 255}, 0));
    EXPECT_TRUE(near(pixelAt(f, 110, 29), {0, 0, 255, 255}, 0)); // the hole, 10 rows from the top
    EXPECT_TRUE(near(pixelAt(f, 300, 200), {0, 0, 255, 255}, 0));
    // Uploaded, a picture file's pixels are the renderer's alone; the next frame is the same.
    EXPECT_FALSE(holed->getTexture()->holdsPixels());
    const Image again = frame();
    EXPECT_EQ(again.getData(), f.getData());
}

// A picture with a clear border, a soft ring and an opaque middle, drawn at its own size, is
// drawn in pieces (the middle copied, the ring blended, the border skipped) and looks as one
// blended draw: at full alpha, faded, and tinted.
TEST_F(SdlRendererTest, AFramedPictureDrawnInPiecesLooksAsOneBlendedDraw) {
    scene->addChild(LayerColor::create({0, 0, 255, 255}, 400, 300));
    testkit::writePng(pictures, "framed.png", 100, 100, [](int x, int y) {
        const int edge = std::min(std::min(x, y), std::min(99 - x, 99 - y));
        return edge < 10   ? Color4B{255, 255, 255, 0}
               : edge < 20 ? Color4B{0, 255, 0, 128}
                           : Color4B{255, 0, 0, 255};
    });
    const std::tuple<float, std::uint8_t, Color3B> draws[] = {
        {0, 255, {255, 255, 255}}, {120, 128, {255, 255, 255}}, {240, 255, {255, 0, 255}}};
    for (const auto& [x, opacity, tint] : draws) {
        auto* framed = ImageView::create("framed.png");
        framed->setAnchorPoint({0, 0});
        framed->setPosition(x, 0);
        framed->setOpacity(opacity);
        framed->setColor(tint);
        scene->addChild(framed);
    }
    const Image f = frame();
    // At full alpha.
    EXPECT_TRUE(near(pixelAt(f, 5, 5), {0, 0, 255, 255}, 0));
    EXPECT_TRUE(near(pixelAt(f, 15, 50), {0, 128, 127, 255}, 2));
    EXPECT_TRUE(near(pixelAt(f, 50, 50), {255, 0, 0, 255}, 0));
    EXPECT_TRUE(near(pixelAt(f, 50, 85), {0, 128, 127, 255}, 2));
    // Faded: the middle is blended too.
    EXPECT_TRUE(near(pixelAt(f, 125, 50), {0, 0, 255, 255}, 0));
    EXPECT_TRUE(near(pixelAt(f, 170, 50), {128, 0, 127, 255}, 2));
    EXPECT_TRUE(near(pixelAt(f, 135, 50), {0, 64, 191, 255}, 3));
    // Tinted: the copied middle keeps its tint.
    EXPECT_TRUE(near(pixelAt(f, 290, 50), {255, 0, 0, 255}, 0));
    EXPECT_TRUE(near(pixelAt(f, 255, 50), {0, 0, 127, 255}, 2));
    EXPECT_TRUE(near(pixelAt(f, 245, 50), {0, 0, 255, 255}, 0));
    EXPECT_TRUE(near(pixelAt(f, 350, 50), {0, 0, 255, 255}, 0));
}

// The frame's draws are made when it ends, leaving out what later opaque ones cover: a picture
// partly under an opaque one shows all around it, one wholly under it not at all, and what
// no draw covers keeps the frame's clear.
TEST_F(SdlRendererTest, WhatLaterOpaqueDrawsCoverIsLeftOutAndTheRestShows) {
    scene->addChild(LayerColor::create({0, 0, 255, 255}, 300, 300));
    const auto place = [&](ImageView* view, float x, float y) {
        view->setAnchorPoint({0, 0});
        view->setPosition(x, y);
        scene->addChild(view);
    };
    place(ImageView::create(picture("red.png", 200, 200, {255, 0, 0, 255})), 0, 0);
    place(ImageView::create(picture("yellow.png", 60, 60, {255, 255, 0, 255})), 220, 220);
    place(ImageView::create(picture("green.png", 120, 120, {0, 255, 0, 255})), 40, 40);
    place(ImageView::create(picture("white.png", 90, 90, {255, 255, 255, 255})), 200, 200);
    const Image f = frame();
    const auto is = [&](int x, int y, Color4B c) { return near(pixelAt(f, x, y), c, 0); };
    for (const auto& [x, y] :
         {std::pair{5, 5}, {195, 5}, {5, 195}, {195, 195}, {39, 100}, {160, 100}, {100, 39}})
        EXPECT_TRUE(is(x, y, {255, 0, 0, 255})) << x << ", " << y;
    EXPECT_TRUE(is(40, 40, {0, 255, 0, 255}));
    EXPECT_TRUE(is(159, 159, {0, 255, 0, 255}));
    EXPECT_TRUE(is(250, 250, {255, 255, 255, 255}));
    EXPECT_TRUE(is(289, 289, {255, 255, 255, 255}));
    EXPECT_TRUE(is(250, 100, {0, 0, 255, 255}));
    EXPECT_TRUE(is(350, 100, {0, 0, 0, 255})); // the clear
    const auto white = [](Color4B c) { return near(c, {255, 255, 255, 255}, 0); };
    EXPECT_EQ(countPixels(f, {0, 0, 400, 300}, white), 90 * 90);
}

TEST_F(SdlRendererTest, ScrollViewClipsItsContent) {
    auto* view = ScrollView::create();
    view->setAnchorPoint({0, 0});
    view->setPosition(100, 100);
    view->setContentSize({100, 100});
    view->setInnerContainerSize({100, 300});
    auto* tall = LayerColor::create({0, 255, 0, 255}, 100, 300);
    view->addChild(tall);
    scene->addChild(view);
    const Image f = frame();
    const auto green = [](Color4B c) { return near(c, {0, 255, 0, 255}); };
    EXPECT_EQ(countPixels(f, {100, 100, 100, 100}, green), 100 * 100);
    EXPECT_EQ(countPixels(f, {0, 0, 400, 300}, green), 100 * 100);
}

TEST_F(SdlRendererTest, TextGlyphsAreDrawnInsideTheLabel) {
    Text* text = Text::create("HELLO", "circe_extrabold.ttf", 40);
    text->setTextColor({255, 255, 0, 255});
    text->setPosition(200, 150);
    scene->addChild(text);
    const Image f = frame();
    const Rect box = text->getBoundingBox();
    const auto yellow = [](Color4B c) { return c.r > 200 && c.g > 200 && c.b < 60; };
    EXPECT_GT(countPixels(f, box, yellow), 300);
    const int all = countPixels(f, {0, 0, 400, 300}, [](Color4B c) { return !isBlack(c); });
    EXPECT_EQ(countPixels(f, box, [](Color4B c) { return !isBlack(c); }), all);
}

TEST_F(SdlRendererTest, UploadedTexturesGoWithTheirEngineTexture) {
    Text* text = Text::create("A", "circe_extrabold.ttf", 20);
    scene->addChild(text);
    frame();
    EXPECT_EQ(sdl->uploadedTextureCount(), 1u);
    text->setString("B"); // a new glyph texture replaces the old one
    frame();
    EXPECT_EQ(sdl->uploadedTextureCount(), 1u);
    text->removeFromParent();
    frame();
    EXPECT_EQ(sdl->uploadedTextureCount(), 0u);
}

TEST_F(SdlRendererTest, FrameIsWrittenAsPng) {
    scene->addChild(LayerColor::create({10, 200, 30, 255}, 400, 300));
    frame();
    const std::string path = pictures.path() + "frame.png";
    ASSERT_TRUE(sdl->saveFrame(path));
    Image back;
    ASSERT_TRUE(back.initWithImageFile(path));
    EXPECT_EQ(back.getWidth(), 400);
    EXPECT_EQ(back.getHeight(), 300);
    EXPECT_TRUE(near(pixelAt(back, 10, 10), {10, 200, 30, 255}));
}

// A picture larger than the screen (a fight's background) keeps its texture in place across the
// whole quad: the software renderer once drew half of it shifted along the diagonal.
class SdlRendererLargeTest : public OffscreenFixture {
protected:
    SdlRendererLargeTest() : OffscreenFixture({720, 1280}) {}
};

TEST_F(SdlRendererLargeTest, APictureLargerThanTheScreenIsDrawnInPlace) {
    // Left half red, right half blue, taller than the window and centred on it.
    testkit::writePng(pictures, "back.png", 720, 1584, [](int x, int) {
        return x < 360 ? Color4B{255, 0, 0, 255} : Color4B{0, 0, 255, 255};
    });
    auto* image = ImageView::create("back.png");
    image->setPosition(360, 640);
    scene->addChild(image);
    const Image f = frame();
    const auto red = [](Color4B c) { return near(c, {255, 0, 0, 255}); };
    const auto blue = [](Color4B c) { return near(c, {0, 0, 255, 255}); };
    EXPECT_EQ(countPixels(f, {0, 0, 356, 1280}, red), 356 * 1280);
    EXPECT_EQ(countPixels(f, {364, 0, 356, 1280}, blue), 356 * 1280);
}

} // namespace
