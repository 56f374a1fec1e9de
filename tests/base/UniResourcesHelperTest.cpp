/*
 * Checks that UniResourcesHelper scales a whole widget tree by the factor given to init, and that
 * calling init again updates the existing helper instead of replacing it. The helper is shared, so
 * each test calls init itself before using it.
 */
#include "base/UniResourcesHelper.h"

#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

namespace {

engine::Node* node(float x, float y, float w, float h) {
    auto* n = engine::Node::create();
    n->setPosition(x, y);
    n->setContentSize({w, h});
    return n;
}

TEST(UniResourcesHelperTest, ScaleWidgetScalesEveryNodeOfTheTreeExactlyOnce) {
    UniResourcesHelper::init(0.5f, {1080, 1920}, 1600);
    auto* root = node(100, 200, 40, 60);
    // The values show how often a node was scaled: at 0.5 an x of 10 must become 5, while a second
    // pass would give 2.5.
    auto* child = node(10, 20, 8, 6);
    auto* sibling = node(-4, 2, 2, 2);
    auto* grandchild = node(4, 8, 2, 4);
    root->addChild(child);
    root->addChild(sibling);
    child->addChild(grandchild);

    UniResourcesHelper::getInstance()->scaleWidget(root);

    EXPECT_EQ(root->getPosition(), (engine::Vec2{50, 100}));
    EXPECT_EQ(root->getContentSize(), (engine::Size{20, 30}));
    EXPECT_EQ(child->getPosition(), (engine::Vec2{5, 10}));
    EXPECT_EQ(child->getContentSize(), (engine::Size{4, 3}));
    EXPECT_EQ(sibling->getPosition(), (engine::Vec2{-2, 1}));
    EXPECT_EQ(grandchild->getPosition(), (engine::Vec2{2, 4}));
    EXPECT_EQ(grandchild->getContentSize(), (engine::Size{1, 2}));
    // Releases the nodes made by create(), which nothing else here keeps.
    engine::AutoreleasePool::getInstance().drain();
}

TEST(UniResourcesHelperTest, ALaterInitKeepsTheSameHelper) {
    UniResourcesHelper::init(0.225f, {1080, 1920}, 720);
    auto* first = UniResourcesHelper::getInstance();
    UniResourcesHelper::init(0.15f, {320, 480}, 480);
    EXPECT_EQ(UniResourcesHelper::getInstance(), first);
    // The pointer taken before the second init sees the new values, 480 in place of 720.
    EXPECT_EQ(first->getDesignedSize(), 480);
    EXPECT_EQ(first->getWinSize(), (engine::Size{320, 480}));
}

} // namespace
