/*
 * Runs work on its own thread and holds the completion callback back until the owner calls
 * `start`. Owner and thread meet only in the shared `Completion`, whose mutex guards both the flag
 * and the callback.
 */
#include "base/BackgroundThread.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

#include <chrono>

// `completion_` is declared before `thread_`, so it already exists when `wrap` copies it for the
// new thread.
BackgroundThread::BackgroundThread(Work work)
    : completion_(std::make_shared<Completion>()), thread_(createThread(std::move(work))) {}

BackgroundThread::BackgroundThread(std::vector<Work> items)
    : BackgroundThread(Work([items = std::move(items)] {
          for (const auto& item : items)
              item();
      })) {}

// A thread neither started nor joined ends the process here, as any standard thread does.
BackgroundThread::~BackgroundThread() {
    release();
}

std::thread BackgroundThread::createThread(Work work) {
    return std::thread(wrap(std::move(work)));
}

BackgroundThread::Work BackgroundThread::wrap(Work work) {
    // Captures the shared state and not `this`, because a detached thread may outlive the object.
    return [completion = completion_, work = std::move(work)] {
        work();
        Work callback;
        {
            std::unique_lock lock(completion->mutex);
            completion->released.wait(lock, [&] { return completion->started; });
            // Moved out under the lock, so the callback itself runs without holding the mutex.
            callback = std::move(completion->callback);
        }
        callback();
    };
}

BackgroundThread* BackgroundThread::setOnFinish(Work callback) {
    std::lock_guard lock(completion_->mutex);
    // Calling an empty `std::function` throws, so one that does nothing replaces it.
    completion_->callback = callback ? std::move(callback) : empty();
    return this;
}

BackgroundThread* BackgroundThread::start() {
    release();
    // After a first `start` the thread is no longer joinable, and detaching it again would throw.
    if (thread_.joinable())
        thread_.detach();
    return this;
}

void BackgroundThread::release() {
    {
        std::lock_guard lock(completion_->mutex);
        completion_->started = true;
    }
    completion_->released.notify_all();
}

BackgroundThread::Work BackgroundThread::delay(unsigned int seconds) {
    return [seconds] { std::this_thread::sleep_for(std::chrono::seconds(seconds)); };
}

BackgroundThread::Work BackgroundThread::onMainThread(Work work) {
    return [work = std::move(work)] {
        if (auto* director = engine::Director::getInstanceIfAlive())
            director->getScheduler().performFunctionInMainThread(work);
    };
}

BackgroundThread::Work BackgroundThread::empty() {
    return [] {};
}
