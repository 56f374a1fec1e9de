#include "resources/ContentName.h"

bool isSafeContentName(std::string_view name) {
    if (!name.empty() && (name.front() == '/' || name.front() == '\\'))
        return false;
    if (name.find('\0') != std::string_view::npos)
        return false;
    // Both separators count: a name is data, and data may have been written on any system.
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = name.find_first_of("/\\", start);
        if (end == std::string_view::npos)
            end = name.size();
        if (name.substr(start, end - start) == "..")
            return false;
        start = end + 1;
    }
    return true;
}

std::string contentPath(const std::string& name, const char* defaultFile) {
    if (name.empty())
        return defaultFile;
    if (name.find("GameObjects") != std::string::npos)
        return name;
    return "GameObjects/" + name;
}
