/*
 * Plays a list of fights either in this process or in forked workers, and returns their records in
 * job order. Forked workers draw job numbers from one shared counter, play each fight and send its
 * record as a line of text through a pipe of their own. The parent polls the pipes, puts the lines
 * together and files each record under its job's number, then reaps the workers. An error anywhere
 * empties the whole result, so a caller never gets a partly filled list.
 */
#include "sim/SimBatch.h"

#include "content/ScratchFolder.h"
#include "host/desktop/DesktopPlatformBridge.h"

#include <poll.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <new>
#include <sstream>

namespace {

// Writes all of `text` to a pipe; false when the reader went away.
bool writeAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        // A write to a pipe may take only part of the text, so the loop goes on from the first
        // byte not yet written.
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

SimBatch::SimBatch(std::string contentFolder, int workers)
    : contentFolder_(std::move(contentFolder)), workers_(workers < 1 ? 1 : workers) {
    // The slash is added because file paths are appended straight to the folder. An empty name
    // stays empty, since a lone slash would mean the root folder.
    if (!contentFolder_.empty() && contentFolder_.back() != '/')
        contentFolder_ += '/';
}

// The line holds the numbers separated by spaces, the count of aims and the aims themselves, then
// two texts, each after a tab. Aims 0.5 and 1.5 are written by glibc as "2 0x1p-1 0x1.8p+0".
std::string SimBatch::encode(std::size_t index, const SimRecord& record) {
    std::ostringstream line;
    line << index << ' ' << static_cast<int>(record.outcome) << ' ' << record.turns << ' ' << record.coins << ' '
         << record.hpLost << ' ' << record.frames << ' ' << record.recalls << ' ' << record.aims.size();
    char exact[48];
    for (float aim : record.aims) {
        // Hexadecimal notation keeps every bit of the float, which a rounded decimal might not; a
        // replay needs the very same angles.
        std::snprintf(exact, sizeof exact, " %a", static_cast<double>(aim));
        line << exact;
    }
    for (std::string text : {record.notPlayedReason, record.replayError}) {
        // Tabs and line breaks separate fields and records, so inside a text they become spaces.
        // The loop works on copies and leaves the record as it was.
        for (char& c : text)
            if (c == '\n' || c == '\r' || c == '\t')
                c = ' ';
        line << '\t' << text;
    }
    line << '\n';
    return line.str();
}

// On false, index and record may already be partly filled, so the caller must discard them.
bool SimBatch::decode(const std::string& line, std::size_t& index, SimRecord& record) {
    const std::size_t tab = line.find('\t');
    if (tab == std::string::npos)
        return false;
    std::istringstream in(line.substr(0, tab));
    int outcome = 0;
    std::size_t aims = 0;
    if (!(in >> index >> outcome >> record.turns >> record.coins >> record.hpLost >> record.frames >> record.recalls >> aims))
        return false;
    // Checked before the cast and the loop, so a damaged line can neither make an invalid outcome
    // nor a huge list. An outcome added to the enum after NotPlayed would be refused here.
    if (outcome < 0 || outcome > static_cast<int>(FightDriver::Outcome::NotPlayed) || aims > 1000000)
        return false;
    record.outcome = static_cast<FightDriver::Outcome>(outcome);
    record.aims.clear();
    for (std::size_t i = 0; i < aims; ++i) {
        std::string word;
        if (!(in >> word))
            return false;
        // Read as a word and converted by strtof, because stream extraction does not reliably
        // accept the hexadecimal form.
        record.aims.push_back(std::strtof(word.c_str(), nullptr));
    }
    std::string rest = line.substr(tab + 1);
    if (!rest.empty() && rest.back() == '\n')
        rest.pop_back();
    const std::size_t second = rest.find('\t');
    if (second == std::string::npos)
        return false;
    record.notPlayedReason = rest.substr(0, second);
    record.replayError = rest.substr(second + 1);
    return true;
}

std::vector<SimRecord> SimBatch::run(const std::vector<Job>& jobs, const Progress& progress) {
    // Cleared first, so an error of an earlier run does not spoil this one.
    error_.clear();
    if (workers_ == 1 || jobs.size() < 2)
        return runHere(jobs, progress);
    return runForked(jobs, progress);
}

std::unique_ptr<APlatformBridge> SimBatch::bridge() const {
    if (!recordsAnalytics_)
        return nullptr;
    return std::make_unique<DesktopPlatformBridge>();
}

std::vector<SimRecord> SimBatch::runHere(const std::vector<Job>& jobs, const Progress& progress) {
    std::vector<SimRecord> records;
    // Declared before the session, so it is destroyed after it: the folder still exists while the
    // session is torn down.
    ScratchFolder scratch(ScratchFolder::Place::InMemory);
    if (scratch.path().empty()) {
        error_ = "cannot make a throwaway folder under the temporary folder (TMPDIR, else /tmp)";
        return records;
    }
    ContentScope scope(contentFolder_, scratch.path(), bridge());
    for (const Job& job : jobs) {
        records.push_back(playSimFight(job.setup, job.seed, scratch.path()));
        if (progress)
            progress(static_cast<int>(records.size()), static_cast<int>(jobs.size()));
    }
    return records;
}

std::vector<SimRecord> SimBatch::runForked(const std::vector<Job>& jobs, const Progress& progress) {
    // No more workers than jobs: 8 workers for 3 jobs become 3.
    const int workers = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(workers_), jobs.size()));
    // The next job to take, shared by the workers: a worker slowed by a busy machine takes
    // fewer fights, and which worker plays a fight never changes its record.
    void* shared = ::mmap(nullptr, sizeof(std::atomic<std::size_t>), PROT_READ | PROT_WRITE,
                          MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) {
        error_ = std::string("cannot share the job counter with the workers: ") + std::strerror(errno);
        return {};
    }
    // An atomic that used a lock would keep it in each process's own memory, where it could not
    // guard the shared counter.
    static_assert(std::atomic<std::size_t>::is_always_lock_free, "shared between processes");
    auto* nextJob = new (shared) std::atomic<std::size_t>(0);
    std::vector<pid_t> children;
    std::vector<int> pipes;
    // Text still in a buffer at the fork would be copied into each worker and could be printed
    // more than once.
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    for (int w = 0; w < workers; ++w) {
        int fds[2];
        if (::pipe(fds) != 0) {
            error_ = std::string("cannot make a pipe to a worker: ") + std::strerror(errno);
            // Workers already started are still read to their end and reaped below.
            break;
        }
        const pid_t child = ::fork();
        if (child < 0) {
            error_ = std::string("cannot start a worker: ") + std::strerror(errno);
            ::close(fds[0]);
            ::close(fds[1]);
            break;
        }
        if (child == 0) {
            ::close(fds[0]);
            // Drops the inherited read ends of earlier workers' pipes. If this worker held them,
            // an earlier one would not notice that the parent had gone.
            for (int fd : pipes)
                ::close(fd);
            int status = 0;
            {
                // The inner block ends the session and removes the folder before _exit, which runs
                // no destructors.
                ScratchFolder scratch(ScratchFolder::Place::InMemory);
                if (scratch.path().empty()) {
                    status = 3;
                } else {
                    ContentScope scope(contentFolder_, scratch.path(), bridge());
                    // Each fetch_add hands out a different index, so no two workers play the same
                    // job; an index past the end tells a worker to stop.
                    for (std::size_t i = nextJob->fetch_add(1); i < jobs.size() && status == 0;
                         i = nextJob->fetch_add(1))
                        if (!writeAll(fds[1], encode(i, playSimFight(jobs[i].setup, jobs[i].seed, scratch.path()))))
                            status = 4;
                }
            }
            ::close(fds[1]);
            // The worker leaves without the process's exit work: that belongs to the parent.
            ::_exit(status);
        }
        ::close(fds[1]);
        // The parent's write end is closed by now, before the next fork, so the worker holds the
        // only one and its exit gives end of file here.
        children.push_back(child);
        pipes.push_back(fds[0]);
    }

    // Sized in advance because records arrive in any order; got marks the slots already filled.
    std::vector<SimRecord> records(jobs.size());
    std::vector<bool> got(jobs.size(), false);
    std::size_t received = 0;
    std::vector<std::string> pending(pipes.size());
    std::vector<bool> open(pipes.size(), true);
    std::size_t openCount = pipes.size();
    while (openCount > 0) {
        std::vector<pollfd> polled;
        // Maps a place in polled back to its pipe: with pipes 0 and 2 open, polled[1] is pipe 2.
        std::vector<std::size_t> which;
        for (std::size_t i = 0; i < pipes.size(); ++i)
            if (open[i]) {
                polled.push_back({pipes[i], POLLIN, 0});
                which.push_back(i);
            }
        if (::poll(polled.data(), polled.size(), -1) < 0) {
            if (errno == EINTR)
                continue;
            error_ = std::string("cannot wait for the workers: ") + std::strerror(errno);
            break;
        }
        for (std::size_t p = 0; p < polled.size(); ++p) {
            // A hang-up is read as well, since the pipe may still hold records sent before the
            // worker ended.
            if (!(polled[p].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            const std::size_t i = which[p];
            char buffer[4096];
            const ssize_t n = ::read(pipes[i], buffer, sizeof buffer);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                open[i] = false;
                --openCount;
                continue;
            }
            pending[i].append(buffer, static_cast<std::size_t>(n));
            std::size_t end;
            // A read may end in the middle of a line or bring several; the unfinished tail waits
            // in pending for the next read.
            while ((end = pending[i].find('\n')) != std::string::npos) {
                const std::string line = pending[i].substr(0, end + 1);
                pending[i].erase(0, end + 1);
                std::size_t index = 0;
                SimRecord record;
                if (!decode(line, index, record) || index >= jobs.size() || got[index]) {
                    // Reading goes on after a bad line, so that the workers do not block on a full
                    // pipe.
                    error_ = "a worker sent a result that cannot be read";
                    continue;
                }
                records[index] = std::move(record);
                got[index] = true;
                ++received;
                if (progress)
                    progress(static_cast<int>(received), static_cast<int>(jobs.size()));
            }
        }
    }
    // Closed before the wait: after a failed poll, a worker blocked on a full pipe would otherwise
    // never end.
    for (int fd : pipes)
        ::close(fd);
    for (pid_t child : children) {
        int status = 0;
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        // Only the first error is kept. Status 3 means the worker had no throwaway folder, 4 that
        // it could not write to its pipe.
        if (error_.empty() && WIFSIGNALED(status))
            error_ = "a worker stopped on signal " + std::to_string(WTERMSIG(status));
        else if (error_.empty() && WIFEXITED(status) && WEXITSTATUS(status) != 0)
            error_ = "a worker failed with status " + std::to_string(WEXITSTATUS(status));
    }
    ::munmap(shared, sizeof(std::atomic<std::size_t>));
    // Catches workers that exit normally but leave jobs without a record: 8 received of 10 reports
    // 2.
    if (error_.empty() && received != jobs.size())
        error_ = "the workers ended with " + std::to_string(jobs.size() - received) + " fights unplayed";
    if (!error_.empty())
        records.clear();
    return records;
}
