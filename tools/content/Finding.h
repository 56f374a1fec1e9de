#pragma once

#include <string>
#include <vector>

// One fault of a content folder: the file (relative to the folder), the member at fault as a
// JSON pointer ("" for the whole file) and what is wrong. Its line reads
// "file: member: message", with "(file)" standing for the whole file's pointer.
struct Finding {
    std::string file;
    std::string pointer;
    std::string message;

    std::string line() const { return file + ": " + (pointer.empty() ? "(file)" : pointer) + ": " + message; }
    auto operator<=>(const Finding&) const = default;
};

// The findings sorted by file, then member, then message, each once.
void sortFindings(std::vector<Finding>& findings);
