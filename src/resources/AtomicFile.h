#pragma once

#include <string>

// Replaces a file so that a crash at any moment leaves either the old content or the new one:
// the bytes go to a temporary file in the same folder, are flushed to disk, and the temporary
// file is then renamed over the target. The folder must exist. A target that is a symbolic
// link is written through: the file it leads to is replaced, and the link stays a link.
namespace AtomicFile {

// True when the new content is in place; on false the old file is untouched, no temporary
// file is left behind, and errno says why.
bool write(const std::string& fullPath, const std::string& content);

} // namespace AtomicFile
