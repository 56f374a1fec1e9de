/*
 * Checks the pieces the markup is built from: the factory that maps names to attribute and tag
 * objects, the way attributes apply themselves to a node, and two rich text helpers. An unknown
 * name yields null instead of an error, and tags rely on that to drop attributes they don't know.
 * Tests that create nodes start a GameSession first, since nodes reach for the director.
 */
#include "toolkit/markup/XmlFactory.h"

#include "app/GameSession.h"
#include "toolkit/markup/Attributes.h"
#include "toolkit/markup/RichTextEx.h"
#include "toolkit/markup/RichTextHelper.h"

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(XmlFactoryTest, MakesEveryKnownAttributeAndNothingElse) {
    for (const char* name : {"width", "height", "top", "left", "class", "name", "hallign", "vallign", "face",
                             "size", "src", "color"}) {
        SCOPED_TRACE(name);
        auto attribute = XmlFactory::createAttribute(name, "v");
        ASSERT_NE(attribute, nullptr);
        EXPECT_TRUE(attribute->isAttribute(name));
        // Names are matched with their case, here and in the factory calls below.
        EXPECT_FALSE(attribute->isAttribute("Width"));
        EXPECT_EQ(attribute->getValue(), "v");
    }
    EXPECT_EQ(XmlFactory::createAttribute("Width", "1"), nullptr);
    EXPECT_EQ(XmlFactory::createAttribute("style", "1"), nullptr);
    EXPECT_EQ(XmlFactory::createAttribute(nullptr), nullptr);
}

TEST(XmlFactoryTest, MakesTheThreeTags) {
    for (const char* name : {"div", "font", "img"}) {
        auto tag = XmlFactory::createTag(name, nullptr);
        ASSERT_NE(tag, nullptr);
        EXPECT_TRUE(tag->isTag(name));
    }
    EXPECT_EQ(XmlFactory::createTag("span", nullptr), nullptr);
    EXPECT_EQ(XmlFactory::createTag("DIV", nullptr), nullptr);
}

// When a name is repeated, the first value wins: 10 is found and 20 is not. An unknown attribute
// or a null name is passed over without harm to the others.
TEST(XmlFactoryTest, TagKeepsAttributesInOrderAndFindsTheFirst) {
    auto tag = XmlFactory::createTag("div", nullptr);
    tag->addAttribute("width", "10");
    tag->addAttribute("bogus", "1");
    tag->addAttribute("width", "20");
    tag->addAttribute(nullptr);
    ASSERT_NE(tag->findAttribute("width"), nullptr);
    EXPECT_EQ(tag->findAttribute("width")->getValue(), "10");
    EXPECT_EQ(tag->findAttribute("bogus"), nullptr);
}

TEST(XmlFactoryTest, NumbersAreTheirLeadingInteger) {
    GameSession session({}); // the nodes reach the director
    Node* node = Node::create();
    struct Case {
        const char* value;
        float expected;
    };
    // Leading spaces are skipped and reading stops at the first character that is no digit, so
    // 12.7 gives 12 and px4 gives 0. A number too large for an int stops at the int limit.
    for (const Case& c : {Case{"30%", 30}, Case{"12.7", 12}, Case{"  8", 8}, Case{"-4px", -4}, Case{"px4", 0},
                          Case{"99999999999999", 2147483647.0f}}) {
        SCOPED_TRACE(c.value);
        WidthAttribute(c.value).apply(node);
        EXPECT_EQ(node->getContentSize().width, c.expected);
    }
    HeightAttribute("7").apply(node);
    LeftAttribute("3").apply(node);
    TopAttribute("4").apply(node);
    // The width is still the one from the last case above, which shows that the height attribute
    // leaves it alone.
    EXPECT_EQ(node->getContentSize(), Size(2147483647.0f, 7));
    EXPECT_EQ(node->getPosition(), Vec2(3, 4));
}

// Alignment is worked out from the parent's size, so without a parent both position and anchor
// must stay untouched.
TEST(XmlFactoryTest, AlignmentWithoutAParentDoesNothing) {
    GameSession session({}); // the nodes reach the director
    Node* node = Node::create();
    node->setPosition(5, 6);
    HorizontalAllignAttribute("center").apply(node);
    VerticalAllignAttribute("top").apply(node);
    EXPECT_EQ(node->getPosition(), Vec2(5, 6));
    EXPECT_EQ(node->getAnchorPoint(), Vec2(0, 0));
}

TEST(RichTextHelperTest, ImageTag) {
    EXPECT_EQ(RichTextHelper::getImageTag("a.png"), "<img src='a.png'/>");
}

TEST(RichTextExTest, StoresAlignmentAndLaysNothingOut) {
    GameSession session({}); // the nodes reach the director
    RichTextEx* text = RichTextEx::create();
    EXPECT_EQ(text->getVerticalAlign(), RichTextExVAlign::Center);
    EXPECT_EQ(static_cast<int>(text->getHorizontalAlign()), 2);
    // Unlike SHView, this accepts bare text at the top level: the "a" and the font's "b" make the
    // two elements.
    ASSERT_TRUE(text->initWithXML("a<font size='3'>b</font>"));
    EXPECT_EQ(text->getElements().size(), 2u);
    text->adaptRenderers();
    // The elements are stored, but adaptRenderers() creates no child nodes for them.
    EXPECT_EQ(text->getChildrenCount(), 0u);
    EXPECT_FALSE(text->initWithXML("<font>"));
}

} // namespace
