/*
 * Turns file names into full paths, reads whole files and makes folders. A relative name is tried
 * in the search paths, then the resource root, and the answer is kept in `resolved_`, which each
 * change of root or search paths clears. Non-empty folders are stored with a closing slash, so a
 * path is joined by plain concatenation. The root must be set before relative search paths,
 * because those are made full as they are added.
 */
#include "engine/files/FileUtils.h"

#include "engine/base/Log.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {
// An empty path stays empty: a slash added to it would turn it into the file system's root.
std::string withSlash(std::string path) {
    if (!path.empty() && path.back() != '/')
        path.push_back('/');
    return path;
}

std::string defaultWritablePath() {
    // The desktop's convention: a relative XDG_DATA_HOME is to be ignored, not taken as a folder
    // below wherever the game happens to be started.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        return withSlash(xdg) + "bounce-arena/";
    if (const char* home = std::getenv("HOME"); home && *home)
        return withSlash(home) + ".local/share/bounce-arena/";
    std::error_code ec; // a TMPDIR that is no folder
    const fs::path temp = fs::temp_directory_path(ec);
    return withSlash(ec ? std::string("/tmp") : temp.string()) + "bounce-arena/";
}

// The error code keeps the check from throwing: a path that cannot be examined counts as no file,
// and so does a folder.
bool isRegularFile(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}
} // namespace

FileUtils& FileUtils::getInstance() {
    static FileUtils instance;
    return instance;
}

FileUtils::FileUtils() {
    purge();
}

void FileUtils::purge() {
    std::error_code ec;
    resourceRoot_ = withSlash(fs::current_path(ec).string());
    searchPaths_.clear();
    writablePath_ = defaultWritablePath();
    resolved_.clear();
}

void FileUtils::setDefaultResourceRootPath(const std::string& root) {
    // Search paths already added keep the root they were resolved with; only later ones and the
    // final fallback use this one.
    resourceRoot_ = withSlash(root);
    resolved_.clear();
}

std::string FileUtils::resolveFolder(const std::string& path) const {
    return withSlash(isAbsolutePath(path) ? path : resourceRoot_ + path);
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    resolved_.clear();
    searchPaths_.clear();
    for (const auto& path : paths)
        searchPaths_.push_back(resolveFolder(path));
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    resolved_.clear();
    std::string folder = resolveFolder(path);
    if (front)
        searchPaths_.insert(searchPaths_.begin(), folder);
    else
        searchPaths_.push_back(folder);
}

void FileUtils::setWritablePath(const std::string& path) {
    writablePath_ = withSlash(path);
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
    if (filename.empty())
        return {};
    // Absolute names skip the memo, so a file saved a moment ago is seen at once.
    if (isAbsolutePath(filename))
        return isCandidate(filename) ? filename : std::string{};
    if (const auto known = resolved_.find(filename); known != resolved_.end())
        return known->second;
    std::string found;
    // The first hit wins. With root /game/ and search path res, a.png is tried as /game/res/a.png,
    // then below as /game/a.png.
    for (const auto& folder : searchPaths_) {
        if (std::string candidate = folder + filename; isCandidate(candidate)) {
            found = std::move(candidate);
            break;
        }
    }
    if (found.empty()) {
        if (std::string candidate = resourceRoot_ + filename; isCandidate(candidate))
            found = std::move(candidate);
    }
    // A miss is stored as an empty string, so asking again for an absent name does not touch the
    // disk.
    return resolved_.emplace(filename, std::move(found)).first->second;
}

bool FileUtils::isCandidate(const std::string& path) const {
    if (pathObserver_)
        pathObserver_(path);
    return isRegularFile(path);
}

std::string FileUtils::getStringFromFile(const std::string& filename) const {
    std::string path = fullPathForFilename(filename);
    // A name found nowhere is for the caller to report: it knows what the file was for, and
    // whether going without it is a fallback at all. A file found but refused is said here,
    // where the system's reason is known.
    if (path.empty())
        return {};
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        // Taken straight after the failed open, before another call can overwrite errno.
        const std::string reason = std::generic_category().message(errno);
        logOnce(LogLevel::Warning, "files: could not read %s: %s", path.c_str(), reason.c_str());
        return {};
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) {
        logOnce(LogLevel::Warning, "files: could not read %s: read error", path.c_str());
        return {};
    }
    return bytes.str();
}

// Shares the look-up's memo: a relative name once missed stays missing after the file is created,
// until `forgetResolvedNames` or a change of paths.
bool FileUtils::isFileExist(const std::string& filename) const {
    return !fullPathForFilename(filename).empty();
}

bool FileUtils::isDirectoryExist(const std::string& path) const {
    std::error_code ec;
    return fs::is_directory(resolveFolder(path), ec);
}

bool FileUtils::createDirectory(const std::string& path) const {
    if (path.empty())
        return false;
    // Relative folders are the resource root's, as for `isDirectoryExist`.
    const std::string folder = resolveFolder(path);
    std::error_code ec;
    fs::create_directories(folder, ec);
    // Asks the disk instead of using the result of `create_directories`, which is false for a
    // folder that already existed.
    return fs::is_directory(folder, ec);
}

} // namespace engine
