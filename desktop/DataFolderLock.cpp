#include "DataFolderLock.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

// A lock of the open file itself rather than of the process: two openings in one process
// exclude each other too, and closing another descriptor of the file never drops it.
bool lockWhole(int fd) {
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    whole.l_start = 0;
    whole.l_len = 0;
    return ::fcntl(fd, F_OFD_SETLK, &whole) == 0;
}

long readHolder(int fd) {
    char text[32] = {};
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    if (n <= 0)
        return 0;
    return std::strtol(text, nullptr, 10);
}

// The holder writes its id just after it takes the lock: a game refused in between waits a
// moment for it rather than name no one.
long waitForHolder(int fd) {
    constexpr int kTries = 50;
    for (int tries = 0; tries < kTries; ++tries) {
        if (const long id = readHolder(fd); id > 0)
            return id;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return 0;
}

} // namespace

DataFolderLock::~DataFolderLock() {
    release();
}

DataFolderLock::Taken DataFolderLock::take(const std::string& folder) {
    release();
    holder_ = 0;
    message_.clear();
    const std::string path = folder + (folder.empty() || folder.back() == '/' ? "" : "/") + kFileName;
    // Never through a link: the lock file is the folder's own.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        message_ = "cannot make the lock file " + path + " (" + std::strerror(errno) +
                   "); another game could play in " + folder + " at the same time";
        return Taken::Unlocked;
    }
    if (!lockWhole(fd)) {
        const int error = errno;
        if (error != EAGAIN && error != EACCES) {
            message_ = "cannot lock " + path + " (" + std::strerror(error) + "); another game could play in " +
                       folder + " at the same time";
            ::close(fd);
            return Taken::Unlocked;
        }
        holder_ = waitForHolder(fd);
        ::close(fd);
        message_ = "the data folder " + folder + " is in use by another game (" +
                   (holder_ > 0 ? "process " + std::to_string(holder_) : std::string("a process")) +
                   "); only one game at a time can keep its progress there";
        return Taken::Refused;
    }
    // The lock is ours, a dead holder's id or not: the file now names this process. The id is
    // written over the old one before the rest is cut, so the file is never without one.
    const std::string id = std::to_string(static_cast<long>(::getpid())) + "\n";
    if (::pwrite(fd, id.data(), id.size(), 0) != static_cast<ssize_t>(id.size()) ||
        ::ftruncate(fd, static_cast<off_t>(id.size())) != 0)
        message_ = "could not write this process's id into " + path;
    fd_ = fd;
    return Taken::Held;
}

void DataFolderLock::release() {
    if (fd_ < 0)
        return;
    // The file stays: removing it would let a third game lock a new file while a second one
    // still holds the old.
    ::close(fd_);
    fd_ = -1;
}
