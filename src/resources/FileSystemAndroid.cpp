#include "resources/FileSystemAndroid.h"

#include "engine/files/FileUtils.h"
#include "resources/AtomicFile.h"

#include <cstdio>

FileSystemAndroid::FileSystemAndroid() : root(getResourcePath()) {}

std::string FileSystemAndroid::getResourcePath() {
    return engine::FileUtils::getInstance().getWritablePath();
}

bool FileSystemAndroid::isFileExist(const std::string& fullPath) {
    FILE* file = std::fopen(fullPath.c_str(), "r");
    if (!file)
        return false;
    std::fclose(file);
    return true;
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
    std::string full = root + path;
    if (!isFileExist(full)) {
        // Saved files all live in "GameObjects/..."; make the folder the file goes into.
        std::string folder = full.substr(0, full.find_last_of('/'));
        if (!engine::FileUtils::getInstance().createDirectory(folder))
            return false;
    }
    return AtomicFile::write(full, content);
}
