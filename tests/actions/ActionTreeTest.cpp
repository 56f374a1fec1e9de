/*
 * Plays composed action trees, either on a node through the director's runner or in a
 * DeferredSequenceHolder updated by hand. SetUp puts the node into a running scene, so that
 * stepFrames advances the actions run on it. The tests follow opacity, scale, visibility and
 * recorded starts over the frames, and the base fixture then checks that no engine object is left
 * alive.
 */
#include "BalancedTest.h"
#include "ProbeAction.h"

#include "actions/ActionWrapper.h"
#include "actions/CustomEase.h"
#include "actions/DeferredSequenceHolder.h"
#include "actions/Easings.h"
#include "actions/InfinitySequence.h"
#include "actions/InfinitySpawn.h"
#include "actions/LambdaAction.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/HeadlessDirector.h"

#include <vector>

using engine::Node;
using engine::RefPtr;

namespace {

// Whole trees as the screens use them: run on a node by the director's action runner, or
// held by a presenter and stepped from its update.
class ActionTreeTest : public BalancedTest {
protected:
    void SetUp() override {
        BalancedTest::SetUp();
        engine::Director::getInstance()->setWinSize({800.0f, 600.0f});
        scene_ = engine::Scene::create();
        node_ = Node::create();
        scene_->addChild(node_.get());
        engine::Director::getInstance()->runWithScene(scene_.get());
        testkit::stepFrames(1);
    }
    void TearDown() override {
        // Both handles go before the base TearDown, which counts live engine objects; a scene or
        // node still held here would count as left over.
        node_.reset();
        scene_.reset();
        BalancedTest::TearDown();
    }

    // A fade-in prepared on the node at once and wrapped, as a sprite hands it out.
    ActionWrapper* preparedFadeIn(float duration) {
        // Takes effect while the tree is still being built, so the node stays transparent through
        // whatever plays before the fade.
        node_->setOpacity(0);
        auto* fade = engine::FadeIn::create(duration);
        fade->startWithTarget(node_.get());
        return ActionWrapper::create(fade, false);
    }

    RefPtr<engine::Scene> scene_;
    RefPtr<Node> node_;
};

} // namespace

TEST_F(ActionTreeTest, TheRunnerStartsASequenceOnItsNodeAndDropsItWhenDone) {
    bool firstGone = false, secondGone = false;
    RefPtr<ProbeAction> first = ProbeAction::create(2, &firstGone);
    RefPtr<ProbeAction> second = ProbeAction::create(1, &secondGone);
    node_->runAction(InfinitySequence::create({first.get(), second.get()}));
    EXPECT_EQ(first->starts, (std::vector<Node*>{node_.get()}));

    testkit::stepFrames(1);
    EXPECT_TRUE(second->starts.empty());
    // The second child starts in the frame that finishes the first, and the sequence leaves the
    // runner in that same frame.
    testkit::stepFrames(1);
    EXPECT_EQ(second->starts, (std::vector<Node*>{node_.get()}));
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);

    // The dropped sequence let its children go; these handles are the last references.
    EXPECT_EQ(first->getReferenceCount(), 1u);
    first.reset();
    second.reset();
    EXPECT_TRUE(firstGone && secondGone);
}

TEST_F(ActionTreeTest, TheShadeFadesOutAndThenHides) {
    auto* fade = engine::FadeOut::create(0.25f);
    fade->startWithTarget(node_.get());
    node_->runAction(
        InfinitySequence::create({ActionWrapper::create(fade, false), LambdaAction::create([this](float) {
                                      node_->setVisible(false);
                                      return true;
                                  })}));

    testkit::stepFrames(1, 0.125f);
    // Half of the 0.25 s leaves half of 255, that is 127.5, seen as 128. The next half reaches 0,
    // and the lambda hides the node within the same frame.
    EXPECT_EQ(node_->getOpacity(), 128);
    EXPECT_TRUE(node_->isVisible());
    testkit::stepFrames(1, 0.125f);
    EXPECT_EQ(node_->getOpacity(), 0);
    EXPECT_FALSE(node_->isVisible());
    EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTreeTest, APreparedActionShowsItsStartValueBeforeItRuns) {
    DeferredSequenceHolder holder;
    std::vector<int> opacities;
    holder.setGameplaySequence(InfinitySequence::create({
        getDelay(0.5f),
        preparedFadeIn(0.5f),
    }));
    // preparedFadeIn ran while the argument list was built, so the node is transparent before the
    // holder's first update.
    EXPECT_EQ(node_->getOpacity(), 0);

    for (int frame = 0; frame < 6; ++frame) {
        holder.update(0.25f);
        opacities.push_back(node_->getOpacity());
        testkit::stepFrames(1);
    }
    // Adopted in the first frame; the delay ends in the third, where the wrapper, already
    // started on the node, is only asked whether it is done; it plays in the next two.
    EXPECT_EQ(opacities, (std::vector<int>{0, 0, 0, 128, 255, 255}));
    EXPECT_TRUE(holder.getCurrent()->isDone());
}

TEST_F(ActionTreeTest, AnAppearanceFadesAndScalesSideBySide) {
    DeferredSequenceHolder holder;
    // Set before the scale action is started, so that it grows from 0.1 to 1. kBackOut passes 1 on
    // the way but ends exactly on it.
    node_->setScale(0.1f);
    auto* scale = CustomEase::create(engine::ScaleTo::create(0.5f, 1.0f), Easings::kBackOut);
    scale->startWithTarget(node_.get());
    holder.setGameplaySequence(InfinitySequence::create(
        {InfinitySpawnAnd::create({preparedFadeIn(0.5f), ActionWrapper::create(scale, false)}),
         LambdaAction::create([](float) { return true; })}));

    // Lets the holder adopt the sequence without using up time; the two updates of 0.25 s then
    // cover the full 0.5 s.
    holder.update(0.0f);
    for (int frame = 0; frame < 2; ++frame)
        holder.update(0.25f);
    EXPECT_EQ(node_->getOpacity(), 255);
    EXPECT_FLOAT_EQ(node_->getScale(), 1.0f);
    // The sequence is finished by the update that ends the spawn; the closing lambda needs no
    // further one.
    EXPECT_TRUE(holder.getCurrent()->isDone());
}

TEST_F(ActionTreeTest, ATreeLeftRunningGoesWithItsNode) {
    bool gone = false;
    RefPtr<Node> child = Node::create();
    node_->addChild(child.get());
    // The delay is far longer than the few frames played, so the tree is meant to be still running
    // when its node is removed.
    child->runAction(InfinitySpawnOr::create({ProbeAction::create(-1, &gone), getDelay(100.0f)}));
    testkit::stepFrames(3);
    child->removeFromParent();
    testkit::stepFrames(1);
    // The child handle still holds the node here, so it is the removal from the parent, not the
    // node's destruction, that lets the tree go.
    EXPECT_TRUE(gone);
}
