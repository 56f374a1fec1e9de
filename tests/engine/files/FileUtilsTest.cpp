/*
 * Checks how names become files: a relative name is tried in each search path in turn and then
 * below the resource root, while an absolute one is taken as it is. Answers for relative names are
 * remembered until the paths change. A failed read gives an empty string, so the result alone does
 * not tell a missing file from an empty one. The fixture works on the shared FileUtils and a small
 * tree of files in a temporary folder.
 */
#include "engine/files/FileUtils.h"
#include "support/LogCapture.h"
#include "support/PlainUser.h"
#include "support/ScopedEnv.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using namespace engine;

namespace {

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The instance is shared by the whole process, so purge must drop the state an earlier
        // test may have left.
        files.purge();
        files.setDefaultResourceRootPath(root.path());
        // shared.json lies in both folders with different text, so the text read tells which
        // folder won.
        root.write("first/shared.json", "first");
        root.write("second/shared.json", "second");
        root.write("second/only.json", "only in second");
        root.write("top.json", "at the root");
    }
    void TearDown() override { files.purge(); }

    FileUtils& files = FileUtils::getInstance();
    testkit::TempFolder root;
};

TEST_F(FileUtilsTest, SearchPathsAreTriedInOrderThenTheRoot) {
    files.setSearchPaths({"first", "second/"});
    EXPECT_EQ(files.getSearchPaths().front(), root.path() + "first/");
    EXPECT_EQ(files.getStringFromFile("shared.json"), "first");
    EXPECT_EQ(files.getStringFromFile("only.json"), "only in second");
    EXPECT_EQ(files.getStringFromFile("top.json"), "at the root");

    // With true the path goes to the front, even though it is already in the list, so second now
    // wins over first.
    files.addSearchPath("second", true);
    EXPECT_EQ(files.getStringFromFile("shared.json"), "second");
    EXPECT_EQ(files.fullPathForFilename("shared.json"), root.path() + "second/shared.json");
}

TEST_F(FileUtilsTest, AnAppendedSearchPathIsTriedAfterTheOthers) {
    root.write("third/shared.json", "third");
    root.write("third/deep/only.json", "deep in third");
    files.setSearchPaths({"first"});
    files.addSearchPath("third");
    EXPECT_EQ(files.getSearchPaths().back(), root.path() + "third/");
    EXPECT_EQ(files.getStringFromFile("shared.json"), "first");
    EXPECT_EQ(files.fullPathForFilename("deep/only.json"), root.path() + "third/deep/only.json");
    EXPECT_TRUE(files.isFileExist("deep/only.json"));
}

TEST_F(FileUtilsTest, AbsoluteNamesAndSearchPathsAreTakenAsTheyAre) {
    const std::string absolute = root.path() + "first/shared.json";
    EXPECT_EQ(files.fullPathForFilename(absolute), absolute);
    // The path has no closing slash and is not put below the root again; only.json is still found.
    files.setSearchPaths({root.path() + "second"});
    EXPECT_EQ(files.getStringFromFile("only.json"), "only in second");
}

// A relative name is looked for once: found or missing, the answer stands until the search
// paths or the root change (or a caller says it changed the files); absolute names, the saved
// files, are looked at every time.
TEST_F(FileUtilsTest, RelativeNamesAreResolvedOnceUntilTheSearchPathsChange) {
    files.setSearchPaths({"first", "second"});
    EXPECT_EQ(files.fullPathForFilename("only.json"), root.path() + "second/only.json");
    EXPECT_EQ(files.fullPathForFilename("late.json"), "");
    root.write("first/only.json", "now in first");
    root.write("first/late.json", "late");
    // first is tried before second and now holds both names, yet the remembered answers stand, the
    // missing one too.
    EXPECT_EQ(files.fullPathForFilename("only.json"), root.path() + "second/only.json");
    EXPECT_EQ(files.fullPathForFilename("late.json"), "");
    const std::string absolute = root.path() + "first/late.json";
    EXPECT_EQ(files.fullPathForFilename(absolute), absolute);

    // Each of these must drop the remembered answers even where it leaves the paths as they were,
    // as setting the same list or root again does.
    struct Change {
        const char* what;
        std::function<void()> make;
    } changes[] = {
        {"setSearchPaths",
         [&] {
             files.setSearchPaths({"first", "second"});
         }},
        {"addSearchPath", [&] { files.addSearchPath("second"); }},
        {"setDefaultResourceRootPath", [&] { files.setDefaultResourceRootPath(root.path()); }},
        {"forgetResolvedNames", [&] { files.forgetResolvedNames(); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        // Looks up late.json as missing first, so the next change of paths must drop that answer
        // as well. The found answer then outlives the deleted file until change.make(), and the
        // file is written back for the next round.
        files.setSearchPaths({"second"});
        EXPECT_EQ(files.fullPathForFilename("late.json"), "");
        files.setSearchPaths({"first", "second"});
        EXPECT_EQ(files.fullPathForFilename("late.json"), root.path() + "first/late.json");
        std::filesystem::remove(root.path() + "first/late.json");
        EXPECT_EQ(files.fullPathForFilename("late.json"), root.path() + "first/late.json");
        change.make();
        EXPECT_EQ(files.fullPathForFilename("late.json"), "");
        root.write("first/late.json", "late");
    }
}

TEST_F(FileUtilsTest, AMissingFileReadsAsEmpty) {
    files.setSearchPaths({"first"});
    // The name first is a folder, so it does not count as a file, though isDirectoryExist finds
    // it.
    for (const std::string name : {"absent.json", "", "first", "/no/such/file"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(files.fullPathForFilename(name), "");
        EXPECT_EQ(files.getStringFromFile(name), "");
        EXPECT_FALSE(files.isFileExist(name));
    }
    EXPECT_TRUE(files.isDirectoryExist("first"));
}

TEST_F(FileUtilsTest, AFileThatCannotBeReadReadsAsEmpty) {
    // It exists and opens, but the read itself fails: nothing is mapped at offset 0 of a
    // process's memory, so the kernel refuses the read (even to root).
    ASSERT_TRUE(files.isFileExist("/proc/self/mem"));
    EXPECT_EQ(files.getStringFromFile("/proc/self/mem"), "");

    // It exists but may not be opened. Root may open anything, so there it shows nothing.
    const std::string locked = root.write("locked.json", "{\"secret\": 1}");
    ASSERT_EQ(chmod(locked.c_str(), 0), 0);
    if (geteuid() != 0) {
        EXPECT_EQ(files.getStringFromFile(locked), "");
    }
    chmod(locked.c_str(), 0600);
}

TEST_F(FileUtilsTest, FilesReadBackByteForByte) {
    // The length is given because the literal holds a zero byte, at which the string would
    // otherwise end after "a". The \r\n and 0xff must come back unchanged too.
    const std::string bytes("a\0b\r\n\xff", 6);
    root.write("binary.bin", bytes);
    EXPECT_EQ(files.getStringFromFile("binary.bin"), bytes);
}

TEST_F(FileUtilsTest, WritableFolderEndsWithASlashAndFoldersCanBeMade) {
    files.setWritablePath(root.path() + "save");
    EXPECT_EQ(files.getWritablePath(), root.path() + "save/");
    // Neither save nor GameObjects exists yet, so createDirectory has to make the missing parents
    // as well.
    EXPECT_TRUE(files.createDirectory(files.getWritablePath() + "GameObjects/deep"));
    EXPECT_TRUE(files.isDirectoryExist(files.getWritablePath() + "GameObjects/deep"));
    // A relative folder is made where it is looked for: below the resource root.
    EXPECT_TRUE(files.createDirectory("made/here"));
    EXPECT_TRUE(files.isDirectoryExist("made/here"));
    EXPECT_FALSE(files.createDirectory(""));
}

TEST_F(FileUtilsTest, DefaultWritableFolderIsPerUser) {
    const testkit::ScopedEnv dataHome{"XDG_DATA_HOME", root.path() + "data"};
    // Purging after the variable is set makes the writable folder be worked out anew; it also
    // empties the search paths.
    files.purge();
    EXPECT_EQ(files.getWritablePath(), root.path() + "data/bounce-arena/");
    EXPECT_TRUE(files.getSearchPaths().empty());
}

TEST_F(FileUtilsTest, ARelativeOrEmptyDataHomeIsIgnoredForTheHomeFolder) {
    const testkit::ScopedEnv home{"HOME", root.path() + "home"};
    // The XDG rule accepts only absolute paths, so "data" falls back to .local/share below HOME.
    for (const char* dataHome : {"data", "./data", ""}) {
        const testkit::ScopedEnv xdg{"XDG_DATA_HOME", dataHome};
        files.purge();
        EXPECT_EQ(files.getWritablePath(), root.path() + "home/.local/share/bounce-arena/") << dataHome;
    }
}

TEST_F(FileUtilsTest, AFileRefusedReadsAsEmptyAndIsReportedOnceWithTheReason) {
    root.write("locked.json", "secret");
    ASSERT_EQ(::chmod((root.path() + "locked.json").c_str(), 0), 0);
    // Root is not bound by the permission bits, so the refusal shows only to a plain user; the
    // test is skipped where that cannot be had.
    testkit::PlainUser plain;
    if (!plain.ok())
        GTEST_SKIP() << plain.why();
    testkit::LogCapture log;
    // Three rounds read locked.json three times but must log one line. The missing and the empty
    // name log nothing, and top.json is still read after the failures.
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(files.getStringFromFile("GameObjects/missing.json"), "");
        EXPECT_EQ(files.getStringFromFile("locked.json"), "");
        EXPECT_EQ(files.getStringFromFile(""), ""); // no file asked for
        EXPECT_EQ(files.getStringFromFile("top.json"), "at the root");
    }
    // A name found nowhere is left to the caller, which says what the file was for.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               "files: could not read " + root.path() + "locked.json: Permission denied",
                           }));
}

} // namespace
