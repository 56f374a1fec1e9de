/*
 * Checks that seeding makes draws repeatable, which ends of a range can be drawn, and what an
 * empty or reversed range gives. The generator is shared, so tests that need a known sequence seed
 * it first.
 */
#include "engine/base/Random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

using namespace engine;

namespace {

TEST(RandomTest, SeededDrawsRepeat) {
    auto draw = [] {
        // Seeding inside the lambda restarts the sequence on both calls.
        Random::seed(42);
        std::vector<float> values;
        for (int i = 0; i < 20; ++i)
            values.push_back(static_cast<float>(random(0, 100)) + random(0.0f, 1.0f));
        return values;
    };
    EXPECT_EQ(draw(), draw());
}

TEST(RandomTest, WholeNumbersIncludeBothEndsAndRealsExcludeTheTop) {
    Random::seed(7);
    std::set<int> seen;
    // With 500 draws over three values, missing one by chance is practically impossible.
    for (int i = 0; i < 500; ++i) {
        seen.insert(random(3, 5));
        const float r = random(0.15f, 0.5f);
        ASSERT_GE(r, 0.15f);
        ASSERT_LT(r, 0.5f);
    }
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5}));
}

TEST(RandomTest, EmptyRangesGiveTheLowerBound) {
    EXPECT_EQ(random(9, 2), 9);
    EXPECT_EQ(random(1.5f, 1.5f), 1.5f);
}

} // namespace
