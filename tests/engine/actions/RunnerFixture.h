#pragma once

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/HeadlessDirector.h"

#include <gtest/gtest.h>

// A running scene with one node in it, for actions run through the director's action
// runner. After the test the director goes and every engine object made must be gone.
class RunnerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        liveBefore_ = engine::Ref::liveObjects();
        engine::Director* director = engine::Director::getInstance();
        director->setWinSize({800.0f, 600.0f});
        scene_ = engine::Scene::create();
        node_ = engine::Node::create();
        scene_->addChild(node_.get());
        director->runWithScene(scene_.get());
        testkit::stepFrames(1); // the scene starts running
    }
    void TearDown() override {
        node_.reset();
        scene_.reset();
        engine::Director::destroyInstance();
        engine::AutoreleasePool::getInstance().drain();
        EXPECT_EQ(engine::Ref::liveObjects(), liveBefore_) << "engine objects left alive";
    }

    std::size_t running() const { return node_->getNumberOfRunningActions(); }

    engine::RefPtr<engine::Scene> scene_;
    engine::RefPtr<engine::Node> node_;

private:
    long liveBefore_ = 0;
};
