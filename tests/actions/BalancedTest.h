#pragma once

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ref.h"
#include "engine/scene/Director.h"

#include <gtest/gtest.h>

// A test that ends with every engine object it made destroyed: after the test the director
// goes, the pool is drained, and the number of live objects must be what it was before.
class BalancedTest : public ::testing::Test {
protected:
    void SetUp() override { liveBefore_ = engine::Ref::liveObjects(); }
    void TearDown() override {
        engine::Director::destroyInstance();
        engine::AutoreleasePool::getInstance().drain();
        EXPECT_EQ(engine::Ref::liveObjects(), liveBefore_) << "engine objects left alive";
    }

    // Drains the pool, as the end of a frame does.
    static void endFrame() { engine::AutoreleasePool::getInstance().drain(); }

private:
    long liveBefore_ = 0;
};
