#include "resources/ContentName.h"

bool isSafeContentName(std::string_view name) {
    if (!name.empty() && (name.front() == '/' || name.front() == '\\'))
        return false;
    // Most names hold no two dots in a row, so no ".." segment: then only a NUL can refuse them,
    // and both are found by the library's fast searches.
    if (name.find("..") == std::string_view::npos)
        return name.find('\0') == std::string_view::npos;
    // Otherwise one pass over the name: a NUL anywhere, or a segment that is exactly "..". Both
    // separators count: a name is data, and data may have been written on any system.
    std::size_t segment = 0; // length of the current segment
    bool dots = true;        // and whether it holds only dots
    for (char c : name) {
        if (c == '\0')
            return false;
        if (c == '/' || c == '\\') {
            if (dots && segment == 2)
                return false;
            segment = 0;
            dots = true;
        } else {
            ++segment;
            dots = dots && c == '.';
        }
    }
    return !(dots && segment == 2);
}

std::string contentPath(const std::string& name, const char* defaultFile) {
    if (name.empty())
        return defaultFile;
    if (name.find("GameObjects") != std::string::npos)
        return name;
    return "GameObjects/" + name;
}
