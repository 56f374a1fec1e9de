/*
 * Inspects, reads, renames and cleans up files around a save through POSIX calls. look classifies
 * a path with stat and opens it only when it is a regular file; readPlain starts from look, then
 * repeats the type check on its own descriptor, because the path may change between two calls.
 * keepAside tests candidate names with taken before it renames. No state is kept between calls,
 * and reasons are read from errno right after the call that failed.
 */
#include "resources/SavedFile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace SavedFile {

namespace {

// Far more copies than a player ever makes; a bound in case every name looks taken.
constexpr int kMaxCopies = 10000;

// The modes come from stat and fstat, which see the target of a symbolic link, so links need no
// case here.
const char* kindName(mode_t mode) {
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISFIFO(mode))
        return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    if (S_ISSOCK(mode))
        return "a socket";
    return "not a plain file";
}

Look unreadable(std::string reason) {
    return {Kind::Unreadable, true, std::move(reason)};
}

// lstat makes a link to nothing count as taken. Errors other than ENOENT count too, so doubt never
// leads to replacing a file.
bool taken(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 || errno != ENOENT;
}

} // namespace

Look look(const std::string& fullPath) {
    struct stat st {};
    if (::stat(fullPath.c_str(), &st) != 0) {
        // ENOTDIR means that a part of the path is itself not a folder, so nothing can stand at
        // the full path.
        if (errno == ENOENT || errno == ENOTDIR)
            return {};
        return unreadable(errno == ELOOP ? "a loop of symbolic links" : std::strerror(errno));
    }
    if (!S_ISREG(st.st_mode))
        return unreadable(kindName(st.st_mode));
    // Non-blocking, in case a FIFO took the file's place since the look above.
    const int fd = ::open(fullPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return unreadable(std::strerror(errno));
    // fstat describes the file actually opened, and refills st, so the size returned below belongs
    // to that file.
    const bool plain = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    ::close(fd);
    if (!plain)
        return unreadable(kindName(st.st_mode));
    return {Kind::Readable, st.st_size == 0, {}};
}

bool readPlain(const std::string& fullPath, std::string& bytes, std::string& reason) {
    bytes.clear();
    const Look seen = look(fullPath);
    if (seen.kind != Kind::Readable) {
        reason = seen.kind == Kind::Missing ? "missing" : seen.reason;
        return false;
    }
    const int fd = ::open(fullPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        reason = std::strerror(errno);
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        reason = kindName(st.st_mode);
        ::close(fd);
        return false;
    }
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A signal can interrupt the read before any byte arrives; that is no failure, so it is
        // tried again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            reason = std::strerror(errno);
            ::close(fd);
            // Drops what was read so far, so that bytes is empty whenever the answer is false.
            bytes.clear();
            return false;
        }
        if (n == 0)
            break;
        bytes.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return true;
}

bool keepAside(const std::string& fullPath, std::string& aside, std::string& reason) {
    aside.clear();
    if (!taken(fullPath))
        return true;
    std::string name = fullPath + ".corrupt";
    // Each round tests one name and prepares the next: ".corrupt" at n = 1, ".corrupt.1" at n = 2,
    // and so on.
    for (int n = 1; taken(name); ++n) {
        // A name that cannot even be looked at (a folder closed to the game) is no taken one:
        // say the system's reason, not that every name is taken.
        if (struct stat st {}; ::lstat(name.c_str(), &st) != 0) {
            reason = std::strerror(errno);
            return false;
        }
        // Reached at n = 10001, when ".corrupt.10000" is taken too.
        if (n > kMaxCopies) {
            reason = "no free name beside it";
            return false;
        }
        name = fullPath + ".corrupt." + std::to_string(n);
    }
    // rename silently replaces an existing file, which is why a free name had to be found first.
    if (std::rename(fullPath.c_str(), name.c_str()) != 0) {
        reason = std::strerror(errno);
        return false;
    }
    aside = std::move(name);
    return true;
}

int removeLeftovers(const std::string& fullPath) {
    const std::size_t slash = fullPath.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : fullPath.substr(0, slash + 1);
    // For "saves/a.json" the prefix is "a.json.tmp-".
    const std::string prefix = fullPath.substr(slash == std::string::npos ? 0 : slash + 1) + ".tmp-";
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return 0;
    // Names are gathered first and removed after the folder is closed, so the listing does not
    // change while it is read.
    std::vector<std::string> leftovers;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        // The 6 is the length of the part mkstemp fills in for "XXXXXX".
        if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0)
            continue;
        const bool mkstempName = std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                                             [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
        if (mkstempName)
            leftovers.push_back(folder + name);
    }
    ::closedir(dir);
    int removed = 0;
    for (const std::string& path : leftovers) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::unlink(path.c_str()) == 0)
            ++removed;
    }
    return removed;
}

bool canWriteIn(const std::string& folder, std::string& reason) {
    // mkstemp writes the chosen name into this string, so unlink below gets the real name.
    std::string probe = folder + ".write-test-XXXXXX";
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) {
        reason = std::strerror(errno);
        return false;
    }
    ::close(fd);
    ::unlink(probe.c_str());
    return true;
}

} // namespace SavedFile
