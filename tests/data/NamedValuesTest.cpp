#include "data/NamedValues.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// The order, the lookups and the first-of-a-name rule of the std::map it stands for, on the
// same inserts.
TEST(NamedValues, BehavesAsAMapOfStringsOnTheSameInserts) {
    const std::vector<std::pair<std::string, int>> inserts = {{"hit", 1}, {"fire", 2}, {"hit", 3}, {"", 4},
                                                              {"ice", 5}, {"fire", 6}, {"a", 7}};
    NamedValues<int> flat;
    std::map<std::string, int> tree;
    for (const auto& [name, value] : inserts)
        EXPECT_EQ(flat.try_emplace(name, value).second, tree.try_emplace(name, value).second) << name;
    ASSERT_EQ(flat.size(), tree.size());
    auto it = tree.begin();
    for (const auto& [name, value] : flat) {
        EXPECT_EQ(name, it->first);
        EXPECT_EQ(value, it->second);
        ++it;
    }
    EXPECT_EQ(flat.at("hit"), 1);
    EXPECT_EQ(flat.count("ice"), 1u);
    EXPECT_EQ(flat.count("water"), 0u);
    EXPECT_EQ(flat.find("water"), flat.end());
    EXPECT_THROW(static_cast<void>(flat.at("water")), std::out_of_range);
    flat["water"] = 8;
    EXPECT_EQ(flat.at("water"), 8);
    EXPECT_EQ(flat, (NamedValues<int>{{"", 4}, {"a", 7}, {"fire", 2}, {"hit", 1}, {"ice", 5}, {"water", 8}}));
}

// Across the step from the entries held in the object to the vector: every count and insert
// order keeps the name order, and copies, moves and a reserve made first keep the entries.
TEST(NamedValues, KeepsItsEntriesAcrossTheStepToTheHeap) {
    const std::vector<std::string> names = {"random", "hit", "turns", "fire", "ice"};
    for (std::size_t count = 0; count <= names.size(); ++count) {
        for (bool reserveFirst : {false, true}) {
            SCOPED_TRACE(std::to_string(count) + (reserveFirst ? " reserved" : ""));
            NamedValues<float> values;
            std::map<std::string, float> tree;
            if (reserveFirst)
                values.reserve(count);
            for (std::size_t i = 0; i < count; ++i) {
                EXPECT_TRUE(values.try_emplace(names[i], static_cast<float>(i)).second);
                EXPECT_FALSE(values.try_emplace(names[i], 99.0f).second);
                tree.try_emplace(names[i], static_cast<float>(i));
            }
            ASSERT_EQ(values.size(), count);
            EXPECT_TRUE(std::equal(
                values.begin(), values.end(), tree.begin(), tree.end(),
                [](const auto& a, const auto& b) { return a.first == b.first && a.second == b.second; }));
            const NamedValues<float> copy = values;
            EXPECT_EQ(copy, values);
            NamedValues<float> moved = std::move(values);
            EXPECT_EQ(moved, copy);
            EXPECT_TRUE(values.empty()); // NOLINT(bugprone-use-after-move): left empty on purpose
            values = moved;
            values["zeta"] = 1.0f;
            EXPECT_NE(values, moved);
            EXPECT_EQ(moved.size(), count);
        }
    }
}

} // namespace
