#include "resources/FileSystemAndroid.h"

#include "engine/files/FileUtils.h"
#include "resources/AtomicFile.h"
#include "resources/SavedFile.h"

#include <cerrno>

FileSystemAndroid::FileSystemAndroid() : root(getResourcePath()) {}

std::string FileSystemAndroid::getResourcePath() {
    return engine::FileUtils::getInstance().getWritablePath();
}

bool FileSystemAndroid::isFileExist(const std::string& fullPath) {
    // Not a plain open: opening a FIFO for reading waits for a writer, for ever.
    return SavedFile::look(fullPath).kind == SavedFile::Kind::Readable;
}

std::string FileSystemAndroid::getContent(const std::string& path) {
    auto& files = engine::FileUtils::getInstance();
    std::string full = root + path;
    if (isFileExist(full)) {
        std::string saved = files.getStringFromFile(full);
        if (!saved.empty())
            return saved;
    }
    return files.getStringFromFile(path);
}

std::string FileSystemAndroid::getDefaultContent(const std::string& path) {
    return getContent(path);
}

bool FileSystemAndroid::writeContent(const std::string& path, const std::string& content) {
    // Tried first as it stands: once the folder is there, a save asks nothing about it.
    std::string full = root + path;
    if (AtomicFile::write(full, content))
        return true;
    if (errno != ENOENT)
        return false;
    // Saved files all live in "GameObjects/..."; make the folder the file goes into.
    std::string folder = full.substr(0, full.find_last_of('/'));
    if (!engine::FileUtils::getInstance().createDirectory(folder))
        return false;
    return AtomicFile::write(full, content);
}
