/*
 * Drives each frame from update(): queued functions first, then node updates, then timers. Removal
 * only flags an entry; compact() erases the flagged ones, but not while the loops run, because
 * they walk the vectors by index. The loops fix their count at the start, so entries added
 * meanwhile wait for the next frame. The mutex guards the function queue alone.
 */
#include "engine/scene/Scheduler.h"

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

void Scheduler::scheduleUpdate(Node* node) {
    // A flagged entry does not count as present, so a node unscheduled and rescheduled within one
    // update gets a fresh entry at the end.
    for (auto& entry : updates_)
        if (entry.node == node && !entry.removed)
            return;
    updates_.push_back({node, false});
}

void Scheduler::unscheduleUpdate(Node* node) {
    for (auto& entry : updates_)
        if (entry.node == node)
            entry.removed = true;
    compact();
}

void Scheduler::schedule(Callback callback, const void* owner, float interval, int repeat, float delay,
                         const std::string& key) {
    unschedule(key, owner);
    interval = std::max(interval, 0.0f);
    delay = std::max(delay, 0.0f);
    // Without a delay the first call waits one interval; with interval 2 and delay 0.5, calls fall
    // due at 0.5, 2.5 and 4.5.
    timers_.push_back(
        {std::move(callback), owner, key, interval, repeat, delay > 0.0f ? delay : interval, false});
}

void Scheduler::unschedule(const std::string& key, const void* owner) {
    for (auto& timer : timers_)
        if (timer.owner == owner && timer.key == key)
            timer.removed = true;
    compact();
}

void Scheduler::unscheduleAllForOwner(const void* owner) {
    for (auto& timer : timers_)
        if (timer.owner == owner)
            timer.removed = true;
    compact();
}

bool Scheduler::isScheduled(const std::string& key, const void* owner) const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [&](const Timer& t) { return !t.removed && t.owner == owner && t.key == key; });
}

void Scheduler::performFunctionInMainThread(std::function<void()> function) {
    std::lock_guard lock(queueMutex_);
    queued_.push_back(std::move(function));
}

void Scheduler::runMainThreadFunctions() {
    std::vector<std::function<void()>> functions;
    {
        // Swapped out under the lock and run after its release, so a function may queue another
        // without deadlock; that one runs next frame.
        std::lock_guard lock(queueMutex_);
        functions.swap(queued_);
    }
    for (auto& function : functions)
        function();
}

void Scheduler::update(float dt) {
    runMainThreadFunctions();

    updating_ = true;
    for (std::size_t i = 0, n = updates_.size(); i < n; ++i) {
        if (updates_[i].removed || !updates_[i].node->isRunning())
            continue;
        // An update may take its own node out of the scene and go on using it.
        const RefPtr<Node> updating(updates_[i].node);
        updating->update(dt);
    }
    for (std::size_t i = 0, n = timers_.size(); i < n; ++i) {
        if (timers_[i].removed)
            continue;
        timers_[i].untilNext -= dt;
        if (timers_[i].untilNext > 0.0f)
            continue;
        Callback callback = timers_[i].callback; // the call may unschedule and reschedule it
        // Adding the interval keeps the remainder: with interval 1, 0.25 left and dt 0.5, the
        // count goes to -0.25, then 0.75.
        timers_[i].untilNext += timers_[i].interval;
        // Repeat 2 gives three calls: 2 to 1, 1 to 0, then removal. The flag is set before the
        // last call, so isScheduled() is already false inside it.
        if (timers_[i].repeatsLeft == 0)
            timers_[i].removed = true;
        else if (timers_[i].repeatsLeft > 0)
            --timers_[i].repeatsLeft;
        callback(dt);
    }
    updating_ = false;
    compact();
}

void Scheduler::clear() {
    for (auto& entry : updates_)
        entry.removed = true;
    for (auto& timer : timers_)
        timer.removed = true;
    compact();
    std::lock_guard lock(queueMutex_);
    queued_.clear();
}

void Scheduler::compact() {
    if (updating_)
        return;
    std::erase_if(updates_, [](const UpdateEntry& e) { return e.removed; });
    std::erase_if(timers_, [](const Timer& t) { return t.removed; });
}

} // namespace engine
