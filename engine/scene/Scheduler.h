#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class Node;

// Runs the per-frame work that is not an action: node updates, timed callbacks, and the
// functions handed over from other threads.
class Scheduler {
public:
    using Callback = std::function<void(float)>;

    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Node updates run in the order they were scheduled, only while the node is running.
    // A node scheduled during a frame gets its first update in the next one.
    void scheduleUpdate(Node* node);
    void unscheduleUpdate(Node* node);

    // Calls `callback` every `interval` seconds (0: every frame), `repeat` + 1 times
    // (repeat < 0: for ever): first after `delay`, or after one interval when there is no
    // delay. At most one call a frame. `owner` and `key` name it for unscheduling; scheduling
    // the same name again replaces it.
    void schedule(Callback callback, const void* owner, float interval, int repeat, float delay,
                  const std::string& key);
    void scheduleOnce(Callback callback, const void* owner, float delay, const std::string& key) {
        schedule(std::move(callback), owner, 0.0f, 0, delay, key);
    }
    void unschedule(const std::string& key, const void* owner);
    void unscheduleAllForOwner(const void* owner);
    bool isScheduled(const std::string& key, const void* owner) const;

    // Thread-safe: queues a function that the main thread runs at its next frame.
    void performFunctionInMainThread(std::function<void()> function);

    // One frame: queued main-thread functions, node updates, then timers.
    void update(float dt);
    // Drops everything (the director's reset).
    void clear();

private:
    struct UpdateEntry {
        Node* node;
        bool removed;
    };
    struct Timer {
        Callback callback;
        const void* owner;
        std::string key;
        float interval;
        int repeatsLeft; // < 0: for ever
        float untilNext;
        bool removed;
    };
    void runMainThreadFunctions();
    void compact();

    std::vector<UpdateEntry> updates_;
    std::vector<Timer> timers_;
    bool updating_ = false;

    std::mutex queueMutex_;
    std::vector<std::function<void()>> queued_;
};

} // namespace engine
