#include "data/InlineVector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Across the step from the elements held in the object to the vector: every count keeps the
// order, and copies, moves and a reserve made first keep the elements.
TEST(InlineVector, KeepsItsElementsAcrossTheStepToTheHeap) {
    const std::vector<std::string> items = {"heal", "shield", "heal", "fire"};
    for (std::size_t count = 0; count <= items.size(); ++count) {
        for (bool reserveFirst : {false, true}) {
            SCOPED_TRACE(std::to_string(count) + (reserveFirst ? " reserved" : ""));
            InlineVector<std::string, 1> list;
            if (reserveFirst)
                list.reserve(count);
            for (std::size_t i = 0; i < count; ++i)
                EXPECT_EQ(list.emplace_back(items[i]), items[i]);
            ASSERT_EQ(list.size(), count);
            EXPECT_EQ(
                std::vector<std::string>(list.begin(), list.end()),
                std::vector<std::string>(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(count)));
            const InlineVector<std::string, 1> copy = list;
            EXPECT_EQ(copy, list);
            InlineVector<std::string, 1> moved = std::move(list);
            EXPECT_EQ(moved, copy);
            EXPECT_TRUE(list.empty()); // NOLINT(bugprone-use-after-move): left empty on purpose
            list = moved;
            list.push_back("more");
            EXPECT_FALSE(list == moved);
            EXPECT_EQ(moved.size(), count);
            using List = InlineVector<std::string, 1>;
            EXPECT_EQ(List(std::vector<std::string>(copy.begin(), copy.end())), copy);
        }
    }
}

} // namespace
