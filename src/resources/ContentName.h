#pragma once

#include <string>
#include <string_view>

// Whether a file name read from a data file stays inside the content folders it is looked up
// in: it must be relative (no leading separator) and hold no ".." segment nor a NUL byte.
// Resource and picture names that fail this are refused, and their owner keeps its defaults.
bool isSafeContentName(std::string_view name);

// Where a resource of this name is read: `defaultFile` for the empty name, the name as it
// stands when it already holds "GameObjects", else the name inside "GameObjects/".
std::string contentPath(const std::string& name, const char* defaultFile);
