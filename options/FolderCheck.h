#pragma once

#include <string>

// Whether a folder named on the command line can be used, said as a cause for one line of a
// message ("no such folder", "not a folder", "cannot be read: Permission denied").
namespace FolderCheck {

// `folder` as an absolute path, ending with '/', resolved once against the working folder.
std::string absolute(const std::string& folder);

// Why `folder` cannot be read as a folder; empty when it can.
std::string unreadable(const std::string& folder);

// Why `folder` cannot be read and written as a folder, a file made and removed in it to see;
// empty when it can. A missing folder is not made: a mistyped name must not become a new
// player's progress.
std::string unwritable(const std::string& folder);

} // namespace FolderCheck
