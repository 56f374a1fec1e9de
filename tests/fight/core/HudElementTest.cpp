/*
 * Checks that a HudElement steps its action to the end and holds one reference to it for its own
 * lifetime.
 */
#include "fight/core/HudElement.h"

#include "actions/ActionWrapper.h"
#include "engine/base/AutoreleasePool.h"

#include <gtest/gtest.h>

TEST(HudElementTest, StepsItsActionUntilDoneAndKeepsItAsLongAsItLives) {
    BaseAction* delay = getDelay(0.5f);
    delay->retain(); // the test's own look at the action after the element is gone
    {
        HudElement element(nullptr, delay);
        // Draining drops the reference left by creation, so the two counted next are the test's
        // and the element's.
        engine::AutoreleasePool::getInstance().drain();
        EXPECT_EQ(delay->getReferenceCount(), 2u) << "the element keeps the action past the frame";
        EXPECT_FALSE(element.isDone());
        element.update(0.3f);
        EXPECT_FALSE(element.isDone());
        // The steps add up to 0.6 s, past the 0.5 s delay.
        element.update(0.3f);
        EXPECT_TRUE(element.isDone());
    }
    EXPECT_EQ(delay->getReferenceCount(), 1u) << "destroying the element releases its action";
    delay->release();
}

TEST(HudElementTest, WithoutAnActionItIsDone) {
    HudElement element(nullptr, nullptr);
    element.update(1.0f);
    EXPECT_TRUE(element.isDone());
}
