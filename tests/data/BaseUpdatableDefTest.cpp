/*
 * Checks the level table of BaseUpdatableDef through its public calls alone. Most tests start from
 * twoLevels(), which holds levels 1 and 2 with 10 and 20 health points, so a returned number tells
 * which entry answered. A lookup that finds no entry is expected to give a stub Props instead of
 * failing, and the current level merely picks which entry getProps() returns. The last test builds
 * two definitions over one shared table and checks that a change made through one stays out of the
 * other.
 */
#include "data/BaseUpdatableDef.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace {

Props withHealth(int hp) {
    Props p(false);
    p.healthPoints = hp;
    return p;
}

BaseUpdatableDef twoLevels() {
    BaseUpdatableDef t;
    t.addProps(1, withHealth(10));
    t.addProps(2, withHealth(20));
    return t;
}

TEST(BaseUpdatableDef, LookupByLevelMatchesExactlyOrGivesStub) {
    BaseUpdatableDef t = twoLevels();
    EXPECT_EQ(t.getPropsForLevel(1.0f).healthPoints, 10);
    EXPECT_EQ(t.getPropsForLevel(2).healthPoints, 20);
    // The match is exact, with no rounding and no nearest lower level: 0.99999 does not reach
    // level 1, and 1.5 does not fall back to it.
    for (float missing : {3.0f, 1.5f, 0.0f, -1.0f, 0.99999f}) {
        Props p = t.getPropsForLevel(missing);
        EXPECT_TRUE(p.isStub) << missing;
        EXPECT_EQ(p.healthPoints, -1);
        EXPECT_EQ(p.price, ResDef(0, 0));
    }
    // The current level is no fallback for an explicit lookup: with 2 selected, asking for 3 still
    // gives a stub.
    t.setCurrentLevel(2);
    EXPECT_TRUE(t.getPropsForLevel(3).isStub);
}

TEST(BaseUpdatableDef, CurrentLevelSelectsProps) {
    BaseUpdatableDef t = twoLevels();
    EXPECT_FALSE(t.getCurrentLevel().has_value());
    EXPECT_TRUE(t.getProps().isStub);
    t.setCurrentLevel(2);
    EXPECT_EQ(t.getProps().healthPoints, 20);
    EXPECT_FALSE(t.getProps().isStub);
    // A level with no entry can be selected; it shows only when getProps() finds nothing and
    // returns a stub.
    t.setCurrentLevel(5);
    EXPECT_TRUE(t.getProps().isStub);
    t.resetCurrentLevel();
    EXPECT_TRUE(t.getProps().isStub);
}

TEST(BaseUpdatableDef, AddPropsReplacesTheLevel) {
    BaseUpdatableDef t = twoLevels();
    t.addProps(1, withHealth(99));
    EXPECT_EQ(t.getPropsForLevel(1).healthPoints, 99);
    EXPECT_EQ(t.getTable().size(), 2u);
}

TEST(BaseUpdatableDef, LookupsReturnCopies) {
    BaseUpdatableDef t = twoLevels();
    Props p = t.getPropsForLevel(1);
    p.healthPoints = 0;
    // The damage container is changed as well as a plain number, so a copy that still shared its
    // container with the table would fail here.
    p.damage.add("k", {1, 1});
    EXPECT_EQ(t.getPropsForLevel(1).healthPoints, 10);
    EXPECT_TRUE(t.getPropsForLevel(1).damage.empty());
}

TEST(BaseUpdatableDef, TableConstructorCopiesAndLeavesLevelUnset) {
    BaseUpdatableDef t(twoLevels().getTable());
    EXPECT_FALSE(t.getCurrentLevel().has_value());
    EXPECT_EQ(t.getPropsForLevel(2).healthPoints, 20);
}

TEST(BaseUpdatableDef, NaNLevelMatchesNothingAndIsNotStored) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    BaseUpdatableDef t = twoLevels();
    // NaN is unequal even to itself, so a stored entry could never be found or replaced again; the
    // size therefore has to stay 2.
    t.addProps(nan, withHealth(7));
    EXPECT_EQ(t.getTable().size(), 2u);
    EXPECT_TRUE(t.getPropsForLevel(nan).isStub);
    t.setCurrentLevel(nan);
    EXPECT_TRUE(t.getProps().isStub);
}

} // namespace

// The definitions of one template share its table: a level added to one of them, or its
// current level, leaves the others as they were.
TEST(BaseUpdatableDef, ASharedTableChangesOnlyInTheDefinitionThatAddsToIt) {
    const auto shared = std::make_shared<const BaseUpdatableDef::Table>(twoLevels().getTable());
    BaseUpdatableDef a(shared);
    BaseUpdatableDef b(shared);
    a.addProps(3, withHealth(30));
    a.setCurrentLevel(1);
    EXPECT_EQ(a.getPropsForLevel(3).healthPoints, 30);
    EXPECT_TRUE(b.getPropsForLevel(3).isStub);
    EXPECT_EQ(shared->size(), 2u);
    EXPECT_FALSE(b.getCurrentLevel().has_value());
    // Comparing addresses shows that b still reads the very table it was given, not an equal copy.
    EXPECT_EQ(&b.getTable(), shared.get());
    // A null table pointer is accepted and reads as an empty table.
    EXPECT_TRUE(BaseUpdatableDef(std::shared_ptr<const BaseUpdatableDef::Table>()).empty());
}
