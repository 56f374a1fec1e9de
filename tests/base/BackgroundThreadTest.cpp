/*
 * Checks that BackgroundThread runs its work items in order on a single new thread, calls the
 * completion after them, and can hand a payload over to the main thread. The work records its
 * steps in a Trace, and a promise set by the completion tells the test thread when it may look at
 * them.
 */
#include "base/BackgroundThread.h"

#include "engine/scene/Director.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <mutex>

namespace {

// What ran, in order, and on which thread.
struct Trace {
    void add(const std::string& step) {
        // Steps are added by the worker as well as by the test thread, so both access the vector
        // under the lock.
        std::lock_guard lock(mutex);
        steps.emplace_back(step, std::this_thread::get_id());
    }
    std::vector<std::string> names() {
        std::lock_guard lock(mutex);
        std::vector<std::string> result;
        for (const auto& step : steps)
            result.push_back(step.first);
        return result;
    }
    std::mutex mutex;
    // The tests read this directly, without the lock, once the future is ready and the worker adds
    // no more steps.
    std::vector<std::pair<std::string, std::thread::id>> steps;
};

TEST(BackgroundThreadTest, ItemsRunInOrderOnTheNewThreadThenTheCompletion) {
    Trace trace;
    std::promise<void> finished;
    auto thread = std::make_unique<BackgroundThread>(std::vector<BackgroundThread::Work>{
        [&] { trace.add("one"); }, [&] { trace.add("two"); }, [&] { trace.add("three"); }});
    thread->setOnFinish([&] {
        // Recorded before the promise is set, so the waiting test is sure to see all four steps.
        trace.add("finish");
        finished.set_value();
    });
    thread->start();
    thread.reset(); // the object may go while the work runs

    // The limit turns a completion that never comes into a failure instead of a hang.
    ASSERT_EQ(finished.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_EQ(trace.names(), (std::vector<std::string>{"one", "two", "three", "finish"}));
    const auto worker = trace.steps[0].second;
    EXPECT_NE(worker, std::this_thread::get_id());
    for (const auto& step : trace.steps)
        EXPECT_EQ(step.second, worker) << step.first;
}

TEST(BackgroundThreadTest, ACompletionSetRightAfterQuickWorkIsNeverMissed) {
    // A missed completion would depend on timing, so a single pass could succeed by luck.
    for (int i = 0; i < 50; ++i) {
        std::promise<void> finished;
        auto thread = std::make_unique<BackgroundThread>(BackgroundThread::empty());
        std::this_thread::yield(); // give the empty work every chance to finish first
        thread->setOnFinish([&] { finished.set_value(); })->start();
        ASSERT_EQ(finished.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready) << i;
    }
}

TEST(BackgroundThreadTest, DelayOfZeroReturnsAtOnce) {
    const auto before = std::chrono::steady_clock::now();
    // delay() returns a work item; the second pair of parentheses runs it here, on the test's own
    // thread.
    BackgroundThread::delay(0)();
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(500));
}

TEST(BackgroundThreadTest, OnMainThreadRunsItsPayloadOnTheMainThreadAtTheNextFrame) {
    auto* director = engine::Director::getInstance();
    Trace trace;
    std::promise<void> finished;
    auto thread = std::make_unique<BackgroundThread>(
        std::vector<BackgroundThread::Work>{BackgroundThread::onMainThread([&] { trace.add("payload"); }),
                                            [&] { trace.add("background returned"); }});
    thread->setOnFinish([&] { finished.set_value(); })->start();
    ASSERT_EQ(finished.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
    // The worker has finished, yet the payload has not run: onMainThread queues it without waiting
    // for it.
    EXPECT_EQ(trace.names(), std::vector<std::string>{"background returned"});

    director->mainLoop(1.0f / 60.0f);
    EXPECT_EQ(trace.names(), (std::vector<std::string>{"background returned", "payload"}));
    EXPECT_EQ(trace.steps[1].second, std::this_thread::get_id());
    // The director is a singleton, so it is removed to keep its state from later tests.
    engine::Director::destroyInstance();
}

} // namespace
