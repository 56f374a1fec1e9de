/*
 * Makes the folders a program stores its data in, reporting failure through the return value.
 */
#include "options/DataFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace DataFolder {

std::string makeThrowaway(const std::string& prefix, const std::string& parent) {
    std::error_code error;
    const std::filesystem::path temp =
        parent.empty() ? std::filesystem::temp_directory_path(error) : std::filesystem::path(parent);
    // With prefix "run" and parent "/data" the pattern is "/data/run-XXXXXX"; the X's become a
    // unique suffix.
    std::string pattern = ((error ? std::filesystem::path("/tmp") : temp) / (prefix + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data()))
        return {};
    return pattern + "/";
}

bool make(const std::string& folder, std::string& why) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::error_code ignored;
    // The final state decides, so a folder that already existed succeeds; `error` only supplies
    // the reason.
    if (std::filesystem::is_directory(folder, ignored))
        return true;
    why = error ? error.message() : "not a folder";
    return false;
}

} // namespace DataFolder
