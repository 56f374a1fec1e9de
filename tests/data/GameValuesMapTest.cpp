/*
 * Checks the arithmetic of damage and armour, held as maps from a kind to a summand and a
 * multiplier. Subtracting takes the summands away and divides the multipliers, kind by kind.
 * Summing then adds summand times multiplier over the kinds where both are positive. The helper
 * hit joins the two steps, and the remaining tests pin the edges: missing kinds, NaN, division by
 * zero and copies.
 */
#include "data/GameValuesMap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// The loss of one hit: the attacker's damage after the target's armour, positive kinds summed.
float hit(const GameValuesMap& damage, const GameValuesMap& armor) {
    // substract changes the map it is called on, so it works on a copy and leaves the caller's
    // damage as it was.
    GameValuesMap r = damage;
    r.substract(armor);
    return r.sumPositive();
}

GameValuesMap one(const std::string& kind, float summand, float multiplier) {
    GameValuesMap m;
    m.add(kind, {summand, multiplier});
    return m;
}

TEST(GameValuesMap, AddKeepsTheFirstValueOfAKind) {
    GameValuesMap m;
    m.add("fire", {3, 1});
    m.add("fire", {9, 2});
    EXPECT_EQ(m.get("fire"), GameValue(3, 1));
    EXPECT_EQ(m.size(), 1u);
}

TEST(GameValuesMap, MissingKindReadsAsNeutral) {
    EXPECT_EQ(GameValuesMap().get("ice"), GameValue::kUndefGameValue);
    EXPECT_EQ(GameValue::kUndefGameValue, GameValue(0.0f, 1.0f));
}

TEST(GameValuesMap, SubstractOfEmptyMapChangesNothing) {
    GameValuesMap m = one("fire", 4, 2);
    m.substract(GameValuesMap());
    EXPECT_EQ(m, one("fire", 4, 2));
}

TEST(GameValuesMap, SubstractInsertsKindsOnlyTheOtherHas) {
    GameValuesMap m = one("fire", 4, 2);
    // A kind missing on the left counts as (0, 1), so ice becomes 0 - 2 = -2 and 1 / 4 = 0.25.
    m.substract(one("ice", 2, 4));
    EXPECT_EQ(m.get("fire"), GameValue(4, 2));
    EXPECT_EQ(m.get("ice"), GameValue(-2, 0.25f));
}

TEST(GameValuesMap, SumPositiveSkipsNothingNegativeAndNaN) {
    struct Case {
        GameValue value;
        float sum;
    };
    const Case cases[] = {
        {{-5, 1}, 0.0f},
        {{5, -1}, 0.0f},
        {{0, 7}, 0.0f},
        {{3, 2}, 6.0f},
        {{std::numeric_limits<float>::quiet_NaN(), 1}, 0.0f},
    };
    EXPECT_EQ(GameValuesMap().sumPositive(), 0.0f);
    for (const Case& c : cases) {
        GameValuesMap m;
        m.add("k", c.value);
        // The second kind shows that a skipped value adds 0 without spoiling the rest: {3, 2}
        // gives 6 + 1 = 7, and NaN gives 0 + 1 = 1.
        m.add("plus", {1, 1});
        EXPECT_EQ(m.sumPositive(), c.sum + 1.0f) << c.value.summand << " x " << c.value.multiplier;
    }
}

TEST(GameValuesMap, DamageOfOneHit) {
    struct Case {
        const char* what;
        GameValuesMap damage;
        GameValuesMap armor;
        float loss;
    };
    GameValuesMap twoKinds = one("fire", 4, 1);
    twoKinds.add("ice", {2, 3});
    // The first row is (10 - 3) * (1 / 2) = 3.5. In the third, ice becomes 0 - (-2) = 2, which
    // joins fire's 4 to make 6.
    const Case cases[] = {
        {"worked example", one("k", 10, 1), one("k", 3, 2), 3.5f},
        {"armour above damage deals nothing", one("k", 10, 1), one("k", 12, 1), 0.0f},
        {"negative armour of another kind adds", one("fire", 4, 1), one("ice", -2, 1), 6.0f},
        {"no armour", twoKinds, GameValuesMap(), 10.0f},
        {"armour of a kind the attacker lacks", GameValuesMap(), one("k", 5, 1), 0.0f},
        {"multiplier only deals nothing", one("k", 0, 2), GameValuesMap(), 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(hit(c.damage, c.armor), c.loss) << c.what;
}

TEST(GameValuesMap, ZeroArmourMultiplierFollowsFloatDivision) {
    GameValuesMap r = one("k", 2, 1);
    // 1 / 0 is infinity in float division, and (2 - 1) times infinity stays infinite, so the hit
    // has no finite loss.
    r.substract(one("k", 1, 0));
    EXPECT_TRUE(std::isinf(r.get("k").multiplier));
    EXPECT_TRUE(std::isinf(r.sumPositive()));
}

TEST(GameValuesMap, CopiesAreIndependent) {
    GameValuesMap a = one("k", 1, 1);
    GameValuesMap b = a;
    b.substract(one("k", 1, 1));
    EXPECT_EQ(a.get("k"), GameValue(1, 1));
}

} // namespace
