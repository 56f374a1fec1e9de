#include "resources/ContentName.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Dots inside a longer part, as in "a..b" or "...", do not count as a step up.
TEST(ContentName, RelativeNamesInsideTheContentAreSafe) {
    for (const char* name : {"", "Templates.json", "creatures/blob/idle_0001.png", "a..b/c..", "..x/y", "./a",
                             "level_1.json", "x/.../y"})
        EXPECT_TRUE(isSafeContentName(name)) << name;
}

TEST(ContentName, NamesThatLeaveTheContentAreRefused) {
    for (const char* name : {"/etc/passwd", "\\windows\\x", "..", "../PlayerProgress.json", "a/../../b",
                             "a/..", "creatures\\..\\..\\x.png", "a/b/../../../c"})
        EXPECT_FALSE(isSafeContentName(name)) << name;
    // The length of 11 keeps the text behind the null character; without it the string would end
    // at "a.png".
    EXPECT_FALSE(isSafeContentName(std::string("a.png\0/../x", 11)));
}

// The names are looked at eight bytes at a time: a NUL, a ".." segment and two dots in a row
// inside a segment are each told apart at every place in the name, across the eight-byte steps
// and in the tail.
TEST(ContentName, EveryPlaceInTheNameCounts) {
    for (std::size_t before = 0; before <= 20; ++before) {
        const std::string lead(before, 'x');
        SCOPED_TRACE(before);
        EXPECT_TRUE(isSafeContentName(lead)); // every length
        EXPECT_TRUE(isSafeContentName(lead + "y.png"));
        EXPECT_TRUE(isSafeContentName(lead + "..y"));
        EXPECT_TRUE(isSafeContentName("a" + lead + "..")); // a segment "a..", not ".."
        EXPECT_FALSE(isSafeContentName("a" + lead + "/../y"));
        EXPECT_FALSE(isSafeContentName("a" + lead + "/.."));
        EXPECT_FALSE(isSafeContentName(lead + std::string(1, '\0') + "y"));
        EXPECT_FALSE(isSafeContentName("a" + lead + std::string(1, '\0')));
    }
}

} // namespace
