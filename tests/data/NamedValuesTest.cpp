#include "data/NamedValues.h"

#include <gtest/gtest.h>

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

} // namespace
