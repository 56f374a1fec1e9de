#include "resources/FileSystemAndroid.h"
#include "resources/FileSystem.h"

#include "KilledWriter.h"
#include "ResourceFolders.h"
#include "engine/files/FileUtils.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <sys/stat.h>

namespace {

// A shipped content folder on the search paths and an empty writable folder.
class FileSystemAndroidTest : public ResourceFolders {};

TEST_F(FileSystemAndroidTest, RootIsTheWritableFolder) {
    FileSystemAndroid fs;
    EXPECT_EQ(fs.getResourcePath(), saved.path());
}

// On this platform the default is read as the content is: the saved copy when it has
// something in it, else the shipped file, else nothing.
TEST_F(FileSystemAndroidTest, SavedCopyWithContentWinsForContentAndDefault) {
    struct Case {
        const char* name;
        const char* shipped; // nullptr: no such file
        const char* saved;   // nullptr: no such file
        const char* expected;
    } cases[] = {
        {"only the shipped file", "shipped", nullptr, "shipped"},
        {"a saved copy", "shipped", "saved", "saved"},
        {"an empty saved copy", "shipped", "", "shipped"},
        {"missing everywhere", nullptr, nullptr, ""},
    };
    FileSystemAndroid fs;
    int index = 0;
    for (const Case& c : cases) {
        // A file of its own for each case, so that no case sees another's copies.
        const std::string path = "GameObjects/" + std::to_string(index++) + ".json";
        if (c.shipped)
            shipped.write(path, c.shipped);
        if (c.saved)
            saved.write(path, c.saved);
        EXPECT_EQ(fs.getContent(path), c.expected) << c.name;
        EXPECT_EQ(fs.getDefaultContent(path), c.expected) << c.name;
    }
}

TEST_F(FileSystemAndroidTest, WriteMakesTheFolderAndReplacesTheWholeContent) {
    FileSystemAndroid fs;
    ASSERT_TRUE(fs.writeContent("GameObjects/P.json", "a much longer first content"));
    EXPECT_EQ(saved.read("GameObjects/P.json"), "a much longer first content");
    ASSERT_TRUE(fs.writeContent("GameObjects/P.json", "short"));
    EXPECT_EQ(saved.read("GameObjects/P.json"), "short");
    EXPECT_EQ(fs.getContent("GameObjects/P.json"), "short");
}

TEST_F(FileSystemAndroidTest, WriteLeavesNoTemporaryFile) {
    FileSystemAndroid fs;
    ASSERT_TRUE(fs.writeContent("GameObjects/P.json", "x"));
    ASSERT_TRUE(fs.writeContent("GameObjects/P.json", "y"));
    int entries = 0;
    for ([[maybe_unused]] auto& entry : std::filesystem::directory_iterator(saved.path() + "GameObjects"))
        ++entries;
    EXPECT_EQ(entries, 1);
}

TEST_F(FileSystemAndroidTest, WriteFailsWhenTheFolderCannotBeMade) {
    // A plain file stands where the folder would go.
    saved.write("blocked", "file");
    engine::FileUtils::getInstance().setWritablePath(saved.path() + "blocked");
    FileSystemAndroid fs;
    EXPECT_FALSE(fs.writeContent("GameObjects/P.json", "x"));
    EXPECT_EQ(saved.read("blocked"), "file");
}

TEST_F(FileSystemAndroidTest, IsFileExistOpensForReading) {
    std::string full = saved.write("here.txt", "");
    EXPECT_TRUE(FileSystemAndroid::isFileExist(full));
    EXPECT_FALSE(FileSystemAndroid::isFileExist(saved.path() + "absent.txt"));
}

// Only a plain file counts: opening a FIFO for reading would wait for a writer for ever.
TEST_F(FileSystemAndroidTest, AFifoOrAFolderIsNoFileAndIsNotOpened) {
    std::filesystem::create_directories(saved.path() + "GameObjects/folder");
    const std::string fifo = saved.path() + "GameObjects/fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    EXPECT_FALSE(FileSystemAndroid::isFileExist(fifo));
    EXPECT_FALSE(FileSystemAndroid::isFileExist(saved.path() + "GameObjects/folder"));
    shipped.write("GameObjects/fifo", "shipped");
    FileSystemAndroid fs;
    EXPECT_EQ(fs.getContent("GameObjects/fifo"), "shipped");
}

// A saved file that is a symbolic link (a save kept in a synced folder, say) is written
// through: the file it leads to changes, the link stays; a loop of links is refused.
TEST_F(FileSystemAndroidTest, WritesThroughSymbolicLinksAndRefusesALoop) {
    testkit::TempFolder elsewhere;
    const std::string target = elsewhere.write("sync/P.json", "old");
    std::filesystem::create_directories(saved.path() + "GameObjects");
    std::filesystem::create_symlink(target, saved.path() + "GameObjects/middle");
    std::filesystem::create_symlink("middle", saved.path() + "GameObjects/P.json");
    FileSystemAndroid fs;
    ASSERT_TRUE(fs.writeContent("GameObjects/P.json", "new"));
    EXPECT_TRUE(std::filesystem::is_symlink(saved.path() + "GameObjects/P.json"));
    EXPECT_EQ(elsewhere.read("sync/P.json"), "new");
    EXPECT_EQ(fs.getContent("GameObjects/P.json"), "new");

    std::filesystem::create_symlink("loop", saved.path() + "GameObjects/loop");
    errno = 0;
    EXPECT_FALSE(fs.writeContent("GameObjects/loop", "x"));
    EXPECT_EQ(errno, ELOOP);
    EXPECT_TRUE(std::filesystem::is_symlink(saved.path() + "GameObjects/loop"));
}

TEST_F(FileSystemAndroidTest, InstanceIsSharedAndTakesTheRootOnce) {
    // The session has left the instance to be built on first use.
    ASSERT_FALSE(FileSystem::isBuilt());
    FileSystemInterface& first = FileSystem::getInstance();
    EXPECT_EQ(&first, &FileSystem::getInstance());
    EXPECT_EQ(first.getResourcePath(), saved.path());
}

// Content of save number n: long enough that a kill often lands inside a write, and carrying
// its number at both ends so a torn file shows.
std::string stateText(unsigned n) {
    std::string number = std::to_string(n);
    return "{\"n\":" + number + ",\"pad\":\"" + std::string(20000 + n % 7919, static_cast<char>('a' + n % 26)) +
           "\",\"m\":" + number + "}";
}

bool isWrittenState(const std::string& text) {
    auto comma = text.find(',');
    if (text.rfind("{\"n\":", 0) != 0 || comma == std::string::npos)
        return false;
    unsigned n = static_cast<unsigned>(std::stoul(text.substr(5, comma - 5)));
    return text == stateText(n);
}

TEST_F(FileSystemAndroidTest, SaveKilledAtRandomMomentsLeavesAWholeFile) {
    FileSystemAndroid fs;
    ASSERT_TRUE(fs.writeContent("GameObjects/P.json", stateText(0)));
    KilledWriter killed(12345, 3000);
    for (int kill = 0; kill < 200; ++kill) {
        ASSERT_TRUE(killed.killWhileWriting(
            [&](unsigned n) { fs.writeContent("GameObjects/P.json", stateText(n)); }));
        std::string now = saved.read("GameObjects/P.json");
        ASSERT_TRUE(isWrittenState(now)) << "after kill " << kill << ": " << now.substr(0, 40);
    }
    // Kills that landed inside a write leave their temporary file: the test did hit writes.
    int interrupted = 0;
    for (auto& entry : std::filesystem::directory_iterator(saved.path() + "GameObjects"))
        interrupted += entry.path().filename().string().find(".tmp-") != std::string::npos;
    EXPECT_GT(interrupted, 0);
}

} // namespace
