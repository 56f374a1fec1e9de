#pragma once

#include "resources/FileSystemInterface.h"

// The file system of the other mobile platform: shipped files and saved copies are kept apart,
// `getContent` reads only the saved copy. Not used on this platform.
class FileSystemIOs : public FileSystemInterface {
public:
    FileSystemIOs();

    std::string getDefaultContent(const std::string& path) override;
    std::string getContent(const std::string& path) override;
    bool writeContent(const std::string& path, const std::string& content) override;
    std::string getResourcePath() override;

private:
    std::string root;
};
