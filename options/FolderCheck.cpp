/*
 * Checks folders by trying them and returns the first obstacle as text, an empty string meaning
 * success. The write check runs the read check first, so a missing folder is reported before any
 * probe file is attempted.
 */
#include "options/FolderCheck.h"

#include <dirent.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace FolderCheck {

std::string absolute(const std::string& folder) {
    std::error_code error;
    fs::path path = fs::absolute(folder, error);
    if (error)
        path = folder;
    // Normalizing is purely textual: "/a/./b" becomes "/a/b" without consulting the disk.
    std::string text = path.lexically_normal().string();
    if (text.empty() || text.back() != '/')
        text += '/';
    return text;
}

namespace {

// `folder` without its trailing '/', so that a file named as a folder is seen as the file.
fs::path bare(const std::string& folder) {
    const fs::path path = fs::path(absolute(folder));
    // "/a/b/" has no filename part, so its parent "/a/b" is taken; "/" is kept whole.
    return path.has_filename() || path == path.root_path() ? path : path.parent_path();
}

} // namespace

std::string unreadable(const std::string& folder) {
    std::error_code error;
    const fs::file_status status = fs::status(bare(folder), error);
    // A missing path also sets `error`, so it is let through to get its own message below.
    if (error && error != std::errc::no_such_file_or_directory)
        return "cannot be read: " + error.message();
    if (!fs::exists(status))
        return "no such folder";
    if (!fs::is_directory(status))
        return "not a folder";
    DIR* listing = opendir(folder.c_str());
    if (!listing)
        return std::string("cannot be read: ") + std::strerror(errno);
    closedir(listing);
    // Listing needs only read permission; reaching files inside also needs execute permission.
    if (access(folder.c_str(), R_OK | X_OK) != 0)
        return std::string("cannot be read: ") + std::strerror(errno);
    return {};
}

std::string unwritable(const std::string& folder) {
    const fs::path path = bare(folder);
    std::string why = unreadable(folder);
    if (!why.empty())
        return why;
    std::string probe = (path / ".bounce-arena-probe-XXXXXX").string();
    // `mkstemp` creates a new file under an unused name, so the probe can't overwrite existing
    // data.
    const int file = mkstemp(probe.data());
    if (file < 0)
        return std::string("cannot be written: ") + std::strerror(errno);
    close(file);
    unlink(probe.c_str());
    return {};
}

} // namespace FolderCheck
