#include "fight/headless/Fnv1a.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// A recorded replay names the content it was played on by this hash: it must stay the
// published FNV-1a, whatever the pieces it is fed in.
TEST(Fnv1aTest, GivesThePublishedValuesAndTheSameForTextFedInPieces) {
    const struct {
        const char* text;
        std::uint64_t value;
    } cases[] = {
        {"", 0xcbf29ce484222325ull},
        {"a", 0xaf63dc4c8601ec8cull},
        {"foobar", 0x85944171f73967e8ull},
    };
    for (const auto& c : cases) {
        Fnv1a hash;
        hash.add(c.text);
        EXPECT_EQ(hash.value(), c.value) << '"' << c.text << '"';
    }
    Fnv1a pieces;
    pieces.add("foo");
    pieces.add(std::string("bar"));
    EXPECT_EQ(pieces.value(), 0x85944171f73967e8ull);
    Fnv1a high;
    high.add(static_cast<unsigned char>(0xff));
    EXPECT_EQ(high.value(), (0xcbf29ce484222325ull ^ 0xffull) * 0x100000001b3ull) << "bytes are unsigned";
}

} // namespace
