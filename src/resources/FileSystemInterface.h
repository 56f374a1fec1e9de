#pragma once

#include <string>

// Access to the game's data files. Every file exists as shipped (found through the engine's
// search paths) and, once saved, as a copy under the writable root; this interface decides
// which one is read. Paths are relative, such as "GameObjects/PlayerProgress.json".
class FileSystemInterface {
public:
    // The content of a file as shipped; empty when it cannot be read.
    virtual std::string getDefaultContent(const std::string& path) = 0;
    // The current content of a file, the saved copy first; empty when neither can be read.
    virtual std::string getContent(const std::string& path) = 0;
    // Writes the saved copy; true when the whole content reached the disk. On false, errno
    // holds the system's reason.
    virtual bool writeContent(const std::string& path, const std::string& content) = 0;
    // The root folder of saved copies, ending with a separator.
    virtual std::string getResourcePath() = 0;
    virtual ~FileSystemInterface() = default;
};
