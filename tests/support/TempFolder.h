#pragma once

#include <string>

namespace testkit {

// A fresh folder under the system's temporary folder, removed with everything in it when
// the object goes. `path()` ends with '/'.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    // Writes a file below the folder, making its parent folders; returns its full path.
    std::string write(const std::string& relative, const std::string& content) const;
    std::string read(const std::string& relative) const;

private:
    std::string path_;
};

} // namespace testkit
