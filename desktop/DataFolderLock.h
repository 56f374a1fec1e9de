#pragma once

#include <string>

// One game at a time in a data folder: an advisory lock on "bounce-arena.lock" in the folder,
// held from `take` to the object's end. The file names the holder's process id; a lock left by
// a process that has died is released by the system, so the next game simply takes it over.
//
//     DataFolderLock lock;
//     if (lock.take(folder) == DataFolderLock::Taken::Refused)
//         err << lock.message();  // names the folder and the other game's process
class DataFolderLock {
public:
    static constexpr const char* kFileName = "bounce-arena.lock";

    enum class Taken {
        Held,     // this process holds the folder
        Refused,  // another process holds it
        Unlocked, // the lock file cannot be made (a read-only folder): the game runs unlocked
    };

    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Never waits for the other process.
    Taken take(const std::string& folder);
    // Lets the folder go (the end of the object does too).
    void release();

    // Why it was refused or left unlocked, for a line on the error stream.
    const std::string& message() const { return message_; }
    // The process id the lock file named when it was refused; 0 when unknown.
    long holder() const { return holder_; }

private:
    int fd_ = -1;
    long holder_ = 0;
    std::string message_;
};
