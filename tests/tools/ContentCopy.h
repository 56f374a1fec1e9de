#pragma once

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace tools_test {

inline const std::string kShipped = std::string(BOUNCE_CONTENT_DIR) + "/";

// A copy of the shipped data files (the pictures linked, not copied, unless asked for) that a
// case breaks.
class ContentCopy {
public:
    explicit ContentCopy(bool copyPictures = false) {
        for (const char* folder : {"GameObjects", "Languages"})
            std::filesystem::copy(kShipped + folder, folder_.path() + folder, std::filesystem::copy_options::recursive);
        if (copyPictures)
            std::filesystem::copy(kShipped + "pngs", folder_.path() + "pngs", std::filesystem::copy_options::recursive);
        else
            std::filesystem::create_directory_symlink(kShipped + "pngs", folder_.path() + "pngs");
    }
    const std::string& path() const { return folder_.path(); }
    std::string read(const std::string& relative) const { return folder_.read(relative); }
    void write(const std::string& relative, const std::string& text) const { folder_.write(relative, text); }
    // Replaces the first `from` in the file by `to`.
    void edit(const std::string& relative, const std::string& from, const std::string& to) const {
        std::string text = read(relative);
        const std::size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from << " in " << relative;
        write(relative, text.replace(at, from.size(), to));
    }

private:
    testkit::TempFolder folder_;
};

} // namespace tools_test
