#include "resources/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace AtomicFile {

namespace {

bool writeAll(int fd, const std::string& content) {
    const char* data = content.data();
    size_t left = content.size();
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

std::string folderOf(const std::string& fullPath) {
    auto slash = fullPath.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : fullPath.substr(0, slash);
}

// The rename itself is only durable once the folder's entry list is on disk too.
void syncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// The file a chain of symbolic links leads to (the path itself when it is no link); empty, with
// errno set, for a chain that loops or cannot be read.
std::string linkTarget(const std::string& path) {
    constexpr int kMaxLinks = 40; // as the system's own limit for a path
    std::string current = path;
    for (int hops = 0; hops < kMaxLinks; ++hops) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return current;
        std::string target(static_cast<size_t>(st.st_size) + 1, '\0');
        const ssize_t length = ::readlink(current.c_str(), target.data(), target.size());
        if (length < 0 || static_cast<size_t>(length) >= target.size()) {
            if (length >= 0)
                errno = ENAMETOOLONG; // the link changed while it was read
            return {};
        }
        target.resize(static_cast<size_t>(length));
        current = target.front() == '/' ? target : folderOf(current) + "/" + target;
    }
    errno = ELOOP;
    return {};
}

} // namespace

bool write(const std::string& fullPath, const std::string& content) {
    if (fullPath.empty() || fullPath.back() == '/') {
        errno = EISDIR;
        return false;
    }
    // The temporary file goes beside the real target, so that the rename stays in one folder.
    const std::string target = linkTarget(fullPath);
    if (target.empty())
        return false;
    std::string temp = target + ".tmp-XXXXXX";
    int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return false;
    // mkstemp makes the file private to its owner; a saved file is an ordinary one.
    ::fchmod(fd, 0644);
    bool ok = writeAll(fd, content) && ::fsync(fd) == 0;
    int error = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        errno = error;
        return false;
    }
    syncFolder(folderOf(target));
    return true;
}

} // namespace AtomicFile
