#pragma once

#include <string>

// What stands at the place of a saved file, seen without opening anything that could block or
// have side effects: only a plain file is ever opened for reading, never a FIFO, a device or a
// folder. And moving such a place aside, so that a file the game could not read in whole is
// never replaced by a save.
namespace SavedFile {

enum class Kind {
    Missing,    // nothing there (or a symbolic link to nothing)
    Readable,   // a plain file that opens for reading
    Unreadable, // something that exists but cannot be read as a file
};

struct Look {
    Kind kind = Kind::Missing;
    bool empty = true;  // a readable file without a byte
    std::string reason; // why an unreadable one is, for a log line
};

// Follows symbolic links, as a read does. A loop of links is unreadable, said as such.
Look look(const std::string& fullPath);

// The whole of a plain file, read without ever waiting on a FIFO or a device: false, with
// `reason` ("a FIFO", "a folder", the system's word), for anything else or a failed read.
bool readPlain(const std::string& fullPath, std::string& bytes, std::string& reason);

// Renames whatever is at `fullPath` (a symbolic link itself, not its target) to
// "<fullPath>.corrupt", or ".corrupt.1", ".corrupt.2", … when that name is taken, so that no
// earlier copy is replaced. True when it is aside (`aside` then names it) or when there was
// nothing to move (`aside` empty); false with `reason` when the rename was refused.
bool keepAside(const std::string& fullPath, std::string& aside, std::string& reason);

// Removes the temporary files an interrupted save of `fullPath` left beside it: plain files
// named "<file name>.tmp-" and six letters or digits, as the save makes them, in the file's own
// folder and nowhere else (links and anything else of that name stay). The number removed.
int removeLeftovers(const std::string& fullPath);

// True when a file can be made in `folder` (it ends with a separator): a test file is made
// there and removed again. False with `reason` otherwise.
bool canWriteIn(const std::string& folder, std::string& reason);

} // namespace SavedFile
