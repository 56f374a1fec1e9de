/*
 * Checks which relative names isSafeContentName accepts and which it refuses.
 */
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

} // namespace
