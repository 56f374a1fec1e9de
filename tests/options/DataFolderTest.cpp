// The run's own folders: a throwaway one always lands under a temporary folder, never in the
// working folder; a named one is made with its parents, or the reason it cannot be is given.
#include "options/DataFolder.h"

#include "support/ScopedEnv.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <system_error>

namespace {

namespace fs = std::filesystem;

TEST(DataFolder, AThrowawayFolderIsFreshEachTimeUnderTmpdir) {
    testkit::TempFolder temp;
    const testkit::ScopedEnv tmpdir{"TMPDIR", temp.path()};
    const std::string first = DataFolder::makeThrowaway("bounce-arena-test");
    const std::string second = DataFolder::makeThrowaway("bounce-arena-test");
    for (const std::string& folder : {first, second}) {
        // rfind with position 0 can match only at the start, so this checks that the path begins
        // with the temporary folder and the given name.
        EXPECT_EQ(folder.rfind(temp.path() + "bounce-arena-test-", 0), 0u) << folder;
        EXPECT_EQ(folder.back(), '/');
        EXPECT_TRUE(fs::is_directory(folder));
    }
    EXPECT_NE(first, second);
}

TEST(DataFolder, AThrowawayFolderGoesUnderTmpWhenTmpdirIsNoFolder) {
    testkit::TempFolder temp;
    // TMPDIR names a folder that does not exist, which must lead to /tmp and not to the missing
    // folder being made.
    const testkit::ScopedEnv tmpdir{"TMPDIR", temp.path() + "missing"};
    const std::string folder = DataFolder::makeThrowaway("bounce-arena-test");
    // This check stops the test on failure, because the folder is deleted with all its contents
    // below and a path outside the expected place must not reach that step.
    ASSERT_EQ(folder.rfind("/tmp/bounce-arena-test-", 0), 0u) << folder;
    EXPECT_TRUE(fs::is_directory(folder));
    // With an error code, a failed removal does not throw and so does not fail the test.
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

TEST(DataFolder, ANamedFolderIsMadeWithItsParentsOrTheReasonIsGiven) {
    testkit::TempFolder temp;
    std::string why;
    EXPECT_TRUE(DataFolder::make(temp.path() + "a/b/c/", why));
    EXPECT_TRUE(fs::is_directory(temp.path() + "a/b/c/"));
    EXPECT_TRUE(DataFolder::make(temp.path() + "a/b/c/", why)) << "an existing folder is fine";
    EXPECT_EQ(why, "");

    // A plain file holds the place, so no folder can be made there, whether or not the path ends
    // in a slash.
    const std::string file = temp.write("taken", "a file, not a folder");
    EXPECT_FALSE(DataFolder::make(file + "/", why));
    EXPECT_NE(why, "");
    EXPECT_FALSE(DataFolder::make(file, why));
    EXPECT_NE(why, "");
}

} // namespace
