#include "resources/FileSystemIOs.h"

#include "ResourceFolders.h"

#include <filesystem>
#include <sys/stat.h>

namespace {

class FileSystemIOsTest : public ResourceFolders {};

// The saved copy alone is read, and only when it is a plain file: a FIFO would wait for ever.
TEST_F(FileSystemIOsTest, ReadsOnlyAPlainSavedCopy) {
    shipped.write("GameObjects/P.json", "shipped");
    FileSystemIOs fs;
    EXPECT_EQ(fs.getContent("GameObjects/P.json"), "");
    EXPECT_EQ(fs.getDefaultContent("GameObjects/P.json"), "shipped");
    ASSERT_TRUE(fs.writeContent("GameObjects/P.json", "saved"));
    EXPECT_EQ(fs.getContent("GameObjects/P.json"), "saved");

    ASSERT_EQ(::mkfifo((saved.path() + "GameObjects/F.json").c_str(), 0644), 0);
    EXPECT_EQ(fs.getContent("GameObjects/F.json"), "");
}

} // namespace
