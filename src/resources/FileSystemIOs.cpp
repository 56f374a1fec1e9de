/*
 * Reads shipped files and saved copies whole, and writes saved copies below a root that is asked
 * for once, at construction. Both reads end in the same helper, so an empty string can mean a
 * missing, an unreadable or a truly empty file.
 */
#include "resources/FileSystemIOs.h"

#include "engine/files/FileUtils.h"
#include "resources/AtomicFile.h"
#include "resources/SavedFile.h"

#include <fstream>
#include <sstream>

namespace {
std::string readWhole(const std::string& fullPath) {
    // Never a FIFO, a device or a folder: opening one could wait for ever.
    if (fullPath.empty() || SavedFile::look(fullPath).kind != SavedFile::Kind::Readable)
        return {};
    std::ifstream in(fullPath, std::ios::binary);
    if (!in)
        return {};
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}
} // namespace

FileSystemIOs::FileSystemIOs() : root(getResourcePath()) {}

std::string FileSystemIOs::getResourcePath() {
    return engine::FileUtils::getInstance().getWritablePath();
}

std::string FileSystemIOs::getDefaultContent(const std::string& path) {
    return readWhole(engine::FileUtils::getInstance().fullPathForFilename(path));
}

std::string FileSystemIOs::getContent(const std::string& path) {
    return readWhole(root + path);
}

bool FileSystemIOs::writeContent(const std::string& path, const std::string& content) {
    // With an empty root the path would be relative and land in the working folder of the process.
    if (root.empty())
        return false;
    std::string full = root + path;
    if (AtomicFile::write(full, content))
        return true;
    // The folder is made after a first write has failed, then the write is tried once more; root
    // "/w/" and path "a/b.json" give the folder "/w/a".
    std::string folder = full.substr(0, full.find_last_of('/'));
    if (!engine::FileUtils::getInstance().createDirectory(folder))
        return false;
    return AtomicFile::write(full, content);
}
