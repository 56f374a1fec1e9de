#pragma once

#include "resources/FileSystemInterface.h"

// The file system of this platform: a saved copy under the engine's writable folder, when it
// exists and is not empty, is read in preference to the shipped file, even for the default.
class FileSystemAndroid : public FileSystemInterface {
public:
    // Takes the root of saved copies from the engine once, here.
    FileSystemAndroid();

    std::string getDefaultContent(const std::string& path) override;
    std::string getContent(const std::string& path) override;
    bool writeContent(const std::string& path, const std::string& content) override;
    std::string getResourcePath() override;

    // True when the file is a plain file that can be opened for reading (a FIFO, a device or a
    // folder is not, and is never opened).
    static bool isFileExist(const std::string& fullPath);

private:
    std::string root;
};
