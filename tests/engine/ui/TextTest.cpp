/*
 * Checks text from measuring to drawing: box sizes, outlines, colours, alignment, fonts that fail
 * to load, and rich text parsed from markup. Most tests create a Text, change its style and then
 * read either its reported geometry or the pixels of the image behind its texture. The pixel
 * checks rest on two helpers, one counting pixels of an exact colour and one finding the bounds of
 * the ink. They use ratios and tolerances where the result depends on the font's shapes, and exact
 * values where it follows from arithmetic.
 */
#include "support/LogCapture.h"
#include "support/UiFixture.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/text/FontCache.h"
#include "engine/text/TextRasterizer.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

using TextTest = UiFixture;

constexpr const char* kFace = "circe_extrabold.ttf";

// Walks the data four bytes at a time as red, green, blue and alpha. The colour must match exactly
// and alpha must exceed 200, so faint edge pixels and blends of glyph and outline are not counted.
int opaquePixels(const Image& image, Color3B color) {
    int count = 0;
    const auto& px = image.getData();
    for (std::size_t i = 0; i < px.size(); i += 4)
        if (px[i + 3] > 200 && px[i] == color.r && px[i + 1] == color.g && px[i + 2] == color.b)
            ++count;
    return count;
}

// The rectangle of pixels that hold ink: {minX, minY, maxX, maxY}, rows from the top.
std::array<int, 4> inkBounds(const Image& image) {
    // The box starts inside out, so the first ink pixel sets all four sides. Both ends are
    // inclusive, so a width is maxX - minX + 1; an image without ink keeps maxX and maxY at -1.
    std::array<int, 4> box{image.getWidth(), image.getHeight(), -1, -1};
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (image.getData()[(static_cast<std::size_t>(y) * image.getWidth() + x) * 4 + 3] > 128)
                box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x), std::max(box[3], y)};
    return box;
}

TEST_F(TextTest, ContentSizeComesFromTheFaceMetrics) {
    Text* text = Text::create("FIGHT", kFace, 40);
    ASSERT_TRUE(text->isFontLoaded());
    const Size size = text->getContentSize();
    ASSERT_NE(text->getTexture(), nullptr);
    EXPECT_EQ(text->getTexture()->getContentSize(), size);
    // Capitals fill most of the advance width and sit between the ascent and the descent.
    const auto ink = inkBounds(text->getTexture()->getImage());
    EXPECT_GT(ink[2] - ink[0] + 1, 0.8f * size.width);
    EXPECT_GT(ink[3] - ink[1] + 1, 0.4f * size.height);
    EXPECT_LT(ink[3] - ink[1] + 1, size.height);
    EXPECT_GT(size.height, 30.0f);
    EXPECT_LT(size.height, 80.0f);
    const float w = size.width;

    Text* twice = Text::create("FIGHTFIGHT", kFace, 40);
    EXPECT_GT(twice->getContentSize().width, 1.8f * w);
    Text* big = Text::create("FIGHT", kFace, 80);
    // Twice the pixel size should give twice the width, but hinting and rounding may shift it a
    // little. For w = 100 anything from 190 to 210 passes.
    EXPECT_NEAR(big->getContentSize().width, 2.0f * w, 0.1f * w);
}

TEST_F(TextTest, LinesStackAndTheWidestLineDecides) {
    Text* one = Text::create("MAP", kFace, 30);
    Text* two = Text::create("MAP\nCONTINUE", kFace, 30);
    Text* wide = Text::create("CONTINUE", kFace, 30);
    EXPECT_EQ(two->getContentSize().width, wide->getContentSize().width);
    EXPECT_GT(two->getContentSize().height, 1.8f * one->getContentSize().height);
}

TEST_F(TextTest, OutlineGrowsTheBoxAndIsDrawnInItsColour) {
    Text* text = Text::create("O", kFace, 60);
    const Size plain = text->getContentSize();
    text->setTextColor({255, 255, 0, 255});
    text->enableOutline({255, 0, 0, 255}, 3);
    // The outline adds its width on both sides of each axis, so 3 makes the box 6 wider and 6
    // higher.
    EXPECT_EQ(text->getContentSize(), Size(plain.width + 6, plain.height + 6));
    Texture2D* texture = text->getTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getContentSize(), text->getContentSize());
    EXPECT_GT(opaquePixels(texture->getImage(), {255, 255, 0}), 50);
    EXPECT_GT(opaquePixels(texture->getImage(), {255, 0, 0}), 50);
}

TEST_F(TextTest, ANegativeOutlineDrawsAsNone) {
    TextStyle style{.fontFile = kFace, .pixelSize = 40};
    Image plain, negative;
    ASSERT_TRUE(TextRasterizer::render("Og", style, plain));
    // Only the outline width differs from the plain render. If -4 were added on both sides like a
    // positive width, the box would shrink by 8 each way and the size check below would fail.
    style.outlineWidth = -4;
    EXPECT_EQ(TextRasterizer::measure("Og", style), Size(static_cast<float>(plain.getWidth()), static_cast<float>(plain.getHeight())));
    ASSERT_TRUE(TextRasterizer::render("Og", style, negative));
    EXPECT_EQ(inkBounds(negative), inkBounds(plain));
}

TEST_F(TextTest, GlyphsAreDrawnInTheTextColour) {
    Text* text = Text::create("HELLO", kFace, 50);
    text->setTextColor({0, 200, 0, 255});
    ASSERT_NE(text->getTexture(), nullptr);
    EXPECT_GT(opaquePixels(text->getTexture()->getImage(), {0, 200, 0}), 200);
    text->setTextColor({0, 0, 200, 255});
    // The texture is fetched again after the colour change; no green pixel may remain, so the
    // glyphs must have been redrawn and not left from the first colour.
    EXPECT_EQ(opaquePixels(text->getTexture()->getImage(), {0, 200, 0}), 0);
}

TEST_F(TextTest, MissingFaceOrEmptyTextDrawsNothing) {
    Text* missing = Text::create("HELLO", "no_such_face.ttf", 30);
    EXPECT_FALSE(missing->isFontLoaded());
    EXPECT_EQ(missing->getContentSize(), Size(0, 0));
    Text* empty = Text::create("", kFace, 30);
    EXPECT_EQ(empty->getContentSize(), Size(0, 0));
    Text* fine = Text::create("OK", kFace, 30);
    scene->addChild(missing);
    scene->addChild(empty);
    scene->addChild(fine);
    // Three nodes are in the scene, but only "OK" has anything to draw.
    EXPECT_EQ(drawn().commands().size(), 1u);
}

TEST_F(TextTest, AFaceThatCannotBeOpenedIsReportedOnce) {
    picture("fake.ttf", 4, 4, {0, 0, 0, 255}); // a picture under a font's name
    testkit::LogCapture log;
    for (int i = 0; i < 3; ++i) {
        scene->addChild(Text::create("HELLO", "no_such_face.ttf", 30));
        scene->addChild(Text::create("HELLO", "fake.ttf", 30));
        scene->addChild(Text::create("HELLO", kFace, 30));
        frame();
    }
    // Six of the nine texts use a face that cannot be opened, yet each bad file gets one line, in
    // the order of first use. The good face adds none.
    ASSERT_EQ(log.lines().size(), 2u) << log.text();
    EXPECT_EQ(log.lines()[0], "fonts: could not open no_such_face.ttf: not found");
    // rfind with position 0 can match only at the start, so this tests the prefix. The reason
    // after it is left open, and the next check only asks that there is one.
    EXPECT_EQ(log.lines()[1].rfind("fonts: could not open fake.ttf: ", 0), 0u) << log.text();
    EXPECT_GT(log.lines()[1].size(), std::string("fonts: could not open fake.ttf: ").size()) << "no reason given";
}

TEST_F(TextTest, TextAreaAlignsTheGlyphs) {
    Text* text = Text::create("A", kFace, 30);
    const Size glyphs = text->getContentSize();
    text->setTextAreaSize({200, 100});
    EXPECT_EQ(text->getContentSize(), Size(200, 100));
    // No alignment has been set yet, so this also fixes the default: centred both ways. Glyphs of
    // 20 × 40 would start at (90, 30), and after the change to right and top at (180, 60), as y
    // grows upwards.
    EXPECT_EQ(text->getTextRect(),
              Rect((200 - glyphs.width) / 2, (100 - glyphs.height) / 2, glyphs.width, glyphs.height));
    text->setTextHorizontalAlignment(TextHAlignment::RIGHT);
    text->setTextVerticalAlignment(TextVAlignment::TOP);
    EXPECT_EQ(text->getTextRect().origin, Vec2(200 - glyphs.width, 100 - glyphs.height));
}

TEST_F(TextTest, EveryAlignmentPlacesTheGlyphsInTheArea) {
    Text* text = Text::create("A", kFace, 30);
    const Size g = text->getContentSize();
    text->setTextAreaSize({200, 100});
    struct Case {
        TextHAlignment h;
        TextVAlignment v;
        Vec2 origin;
    };
    const float cx = (200 - g.width) / 2, cy = (100 - g.height) / 2;
    const float right = 200 - g.width, top = 100 - g.height;
    // Seven of the nine pairs; centre with centre and right with top are covered by the test
    // before. One Text is reused, so each case must also undo the placement of the last one.
    const std::vector<Case> cases{
        {TextHAlignment::LEFT, TextVAlignment::TOP, {0, top}},
        {TextHAlignment::LEFT, TextVAlignment::CENTER, {0, cy}},
        {TextHAlignment::LEFT, TextVAlignment::BOTTOM, {0, 0}},
        {TextHAlignment::CENTER, TextVAlignment::TOP, {cx, top}},
        {TextHAlignment::CENTER, TextVAlignment::BOTTOM, {cx, 0}},
        {TextHAlignment::RIGHT, TextVAlignment::CENTER, {right, cy}},
        {TextHAlignment::RIGHT, TextVAlignment::BOTTOM, {right, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.h) << "/" << static_cast<int>(c.v));
        text->setTextHorizontalAlignment(c.h);
        text->setTextVerticalAlignment(c.v);
        EXPECT_EQ(text->getTextRect(), Rect(c.origin.x, c.origin.y, g.width, g.height));
        EXPECT_EQ(text->getContentSize(), Size(200, 100));
    }
}

TEST_F(TextTest, ShortLinesAlignWithinTheBlock) {
    // The short first line sits left, in the middle or right of the wide second one.
    struct Case {
        TextHAlignment h;
        float inkCentre; // of the first line, as a fraction of the block's width
    };
    const std::vector<Case> cases{
        {TextHAlignment::LEFT, 0.1f}, {TextHAlignment::CENTER, 0.5f}, {TextHAlignment::RIGHT, 0.9f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.h));
        Text* text = Text::create("I\nWWWWWWWW", kFace, 30);
        text->setTextHorizontalAlignment(c.h);
        ASSERT_NE(text->getTexture(), nullptr);
        const Image& image = text->getTexture()->getImage();
        int minX = image.getWidth(), maxX = -1;
        // Image rows run from the top, so the upper half holds the first of the two lines and the
        // wide line stays out of the measurement.
        for (int y = 0; y < image.getHeight() / 2; ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                if (image.getData()[(static_cast<std::size_t>(y) * image.getWidth() + x) * 4 + 3] > 128) {
                    minX = std::min(minX, x);
                    maxX = std::max(maxX, x);
                }
        // Without ink the starting values would give a centre of (width - 1) / 2, about 0.5 of the
        // width, and the CENTER case would pass on a blank image.
        ASSERT_GE(maxX, 0);
        EXPECT_NEAR(static_cast<float>(minX + maxX) / 2.0f / static_cast<float>(image.getWidth()), c.inkCentre, 0.1f);
    }
}

TEST_F(TextTest, RichTextReadsRunsAndRefusesBrokenXml) {
    RichText* rich = RichText::create();
    // The map supplies defaults for runs outside a tag: "Gold: " gets size 10, while the font tag
    // sets its own size and colour. In #FFCC00 the pairs are 255, 204 and 0.
    ASSERT_TRUE(
        rich->initWithXML("Gold: <font face='circe_extrabold.ttf' size='20' color='#FFCC00'>120</font>",
                          {{"face", kFace}, {"size", "10"}}));
    ASSERT_EQ(rich->getElements().size(), 2u);
    EXPECT_EQ(rich->getElements()[0].text, "Gold: ");
    EXPECT_EQ(rich->getElements()[0].fontSize, 10.0f);
    EXPECT_EQ(rich->getElements()[1].color, Color3B(255, 204, 0));
    rich->adaptRenderers();
    EXPECT_EQ(rich->getChildrenCount(), 2u);
    EXPECT_GT(rich->getContentSize().width, 0.0f);

    EXPECT_FALSE(rich->initWithXML("<font>unclosed"));
    // The object still held two elements from the markup before, so a refused parse must clear
    // them and not keep the old text.
    EXPECT_TRUE(rich->getElements().empty());
}

// The byte-order-mark rule of every reader: a whole mark is skipped (it is no text of its
// own), a partial one refuses the markup.
TEST_F(TextTest, RichTextSkipsAWholeByteOrderMarkAndRefusesAPartialOne) {
    RichText* rich = RichText::create();
    // A hex escape runs on as long as hex digits follow; G is not one, so it ends the escape. Text
    // starting with a letter from A to F would need a split literal here.
    ASSERT_TRUE(rich->initWithXML("\xEF\xBB\xBFGold"));
    ASSERT_EQ(rich->getElements().size(), 1u);
    EXPECT_EQ(rich->getElements()[0].text, "Gold");
    EXPECT_FALSE(rich->initWithXML("\xEF\xBBGold"));
    EXPECT_TRUE(rich->getElements().empty());
}

} // namespace
