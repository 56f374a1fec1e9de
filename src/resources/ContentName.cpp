#include "resources/ContentName.h"

bool isSafeContentName(std::string_view name) {
    if (!name.empty() && (name.front() == '/' || name.front() == '\\'))
        return false;
    // One pass over the name (it runs for every picture of every template): a NUL anywhere, or a
    // segment that is exactly "..". Both separators count: a name is data, and data may have
    // been written on any system.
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
