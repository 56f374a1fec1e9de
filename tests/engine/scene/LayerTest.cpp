/*
 * Checks that layers take the window's size by default and that a colour layer reaches the
 * renderer as one untextured quad. The drawing tests put the layer under a running scene, step one
 * frame and read the recorded command, so position, size and displayed opacity are seen as they
 * are drawn.
 */
#include "engine/scene/Layer.h"
#include "support/HeadlessDirector.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class LayerTest : public testkit::DirectorTest {
protected:
    LayerTest() : testkit::DirectorTest({800, 600}) {}
};

TEST_F(LayerTest, LayersFillTheWindowFromTheBottomLeft) {
    Layer* layer = Layer::create();
    EXPECT_EQ(layer->getContentSize(), Size(800, 600));
    EXPECT_TRUE(layer->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(layer->convertToWorldSpace({0, 0}), Vec2(0, 0));
}

TEST_F(LayerTest, ColourLayerDrawsOneSolidQuadOfItsColourAndOpacity) {
    Scene* scene = runScene();
    LayerColor* layer = LayerColor::create({10, 20, 30, 128}, 200, 100);
    ASSERT_NE(layer, nullptr);
    layer->setPosition(50, 60);
    scene->addChild(layer);
    stepFrames(1);
    ASSERT_EQ(renderer().commands().size(), 1u);
    const auto& cmd = renderer().commands()[0];
    EXPECT_FALSE(cmd.texture);
    EXPECT_EQ(cmd.color, Color4B(10, 20, 30, 128));
    EXPECT_EQ(cmd.quad.corners[0], Vec2(50, 60));
    // Corner 2 is opposite corner 0: 50 + 200 = 250 and 60 + 100 = 160.
    EXPECT_EQ(cmd.quad.corners[2], Vec2(250, 160));
    EXPECT_EQ(renderer().windowSize(), Size(800, 600));
}

TEST_F(LayerTest, ColourLayerFollowsCascadedOpacityAndCoversTheWindowByDefault) {
    Scene* scene = runScene();
    Node* parent = Node::create();
    parent->setCascadeOpacityEnabled(true);
    parent->setOpacity(0);
    scene->addChild(parent);
    LayerColor* shade = LayerColor::create({0, 0, 0, 200});
    parent->addChild(shade);
    stepFrames(1);
    // The layer's 200 times the parent's 0 gives 0, yet the quad is still sent to the renderer.
    ASSERT_EQ(renderer().commands().size(), 1u);
    EXPECT_EQ(renderer().commands()[0].color.a, 0);
    EXPECT_EQ(renderer().commands()[0].quad.corners[2], Vec2(800, 600));
}

TEST_F(LayerTest, NegativeSizeGivesNoLayer) {
    EXPECT_EQ(LayerColor::create({0, 0, 0, 255}, -1, 10), nullptr);
}

} // namespace
