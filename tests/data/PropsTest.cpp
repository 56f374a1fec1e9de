/*
 * Checks the property set of one level: the stub state and its defaults, the argument order of the
 * full constructor, and the extra named values.
 */
#include "data/Props.h"

#include <gtest/gtest.h>

namespace {

TEST(Props, DefaultIsStub) {
    Props p;
    EXPECT_TRUE(p.isStub);
    EXPECT_EQ(p.healthPoints, -1);
    EXPECT_EQ(p.price, ResDef(0, 0));
    EXPECT_TRUE(p.armor.empty());
    EXPECT_TRUE(p.damage.empty());
    EXPECT_TRUE(p.skills.empty());
    EXPECT_TRUE(p.additionalProps.empty());
    EXPECT_FALSE(Props(false).isStub);
    EXPECT_EQ(Props(false).healthPoints, -1);
}

// Damage and armour have the same type, so swapped arguments would still compile. The different
// summands, 5 and 2, make a swap show.
TEST(Props, FullConstructorTakesDamageFirst) {
    GameValuesMap damage, armor;
    damage.add("hit", {5, 1});
    armor.add("hit", {2, 1});
    Props p(damage, armor, 30, {SkillProgress("heal", 2)}, {{"turns", 3}}, ResDef(10, 1));
    EXPECT_FALSE(p.isStub);
    EXPECT_EQ(p.damage.get("hit"), GameValue(5, 1));
    EXPECT_EQ(p.armor.get("hit"), GameValue(2, 1));
    EXPECT_EQ(p.healthPoints, 30);
    ASSERT_EQ(p.skills.size(), 1u);
    EXPECT_EQ(p.skills[0], SkillProgress("heal", 2));
    EXPECT_EQ(p.price, ResDef(10, 1));
}

TEST(Props, AdditionalPropsKeepTheFirstAndAreCopied) {
    Props p(false);
    p.addAdditionalProps("turns", 3);
    p.addAdditionalProps("turns", 9);
    auto extras = p.getAdditionalProps();
    EXPECT_EQ(extras.at("turns"), 3.0f);
    // extras is a map of its own, so the new key must not turn up in p.
    extras["impacts"] = 1;
    EXPECT_EQ(p.getAdditionalProps().count("impacts"), 0u);
}

} // namespace
