#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// Runs work on a thread of its own, then a completion callback on that same thread. Only
// what is wrapped in `onMainThread` touches engine objects.
//
// Lifecycle: construct (the thread starts the work at once), `setOnFinish`, then `start`,
// after which the object may go at any time: the thread keeps what it still needs. The
// completion callback runs once the work is done and `start` was called, so a callback
// set before `start` is never missed, however quick the work.
class BackgroundThread {
public:
    using Work = std::function<void()>;

    explicit BackgroundThread(Work work);
    // The items run one after another, in order.
    explicit BackgroundThread(std::vector<Work> items);
    BackgroundThread(const BackgroundThread&) = delete;
    BackgroundThread& operator=(const BackgroundThread&) = delete;
    ~BackgroundThread();

    BackgroundThread* setOnFinish(Work callback);
    // Lets the thread finish on its own.
    BackgroundThread* start();

    // Sleeps the calling thread for whole seconds.
    static Work delay(unsigned int seconds);
    // Hands `work` to the engine's main thread, which runs it at its next frame, and
    // returns at once. Without a director the work is dropped.
    static Work onMainThread(Work work);
    static Work empty();

private:
    // What the thread shares with its owner, kept alive by both.
    struct Completion {
        std::mutex mutex;
        std::condition_variable released;
        bool started = false;
        Work callback = [] {};
    };

    std::thread createThread(Work work);
    Work wrap(Work work);
    void release();

    std::shared_ptr<Completion> completion_;
    std::thread thread_;
};
