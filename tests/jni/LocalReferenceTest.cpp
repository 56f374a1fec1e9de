#include "JniTestFixture.h"

#include "platform/AdvWrapper.h"
#include "platform/AnalyticWrapper.h"
#include "platform/NativeAlert.h"

#include <thread>

// Native code that never returns to Java (the game's frame loop) keeps every local
// reference it does not delete. JNI checking warns as soon as a thread holds more local
// references than the capacity it planned ("JNI local refs: N, exceeds capacity: M"), so a
// bridge that forgets one per call shows up long before 10,000 calls. Each run gets a
// thread of its own, attached through the engine like any game thread, so its count starts
// from nothing.
namespace {
void onAttachedThread(const std::function<void(JNIEnv*)>& work) {
    std::thread thread([&] { work(engine::JniHelper::getEnv()); });
    thread.join();
}

bool leakWarned(std::size_t since) {
    return testvm::output().find("JNI local refs", since) != std::string::npos;
}
} // namespace

// Proof that the check sees a leak: a thread that keeps 100 local references is reported.
TEST(JniLocalReferences, CheckingReportsAThreadThatKeepsLocalReferences) {
    testvm::env();
    const std::size_t since = testvm::output().size();
    onAttachedThread([](JNIEnv* env) {
        for (int i = 0; i < 100; ++i)
            env->NewStringUTF("kept");
    });
    EXPECT_TRUE(leakWarned(since)) << testvm::output();
}

TEST_F(JniTest, TenThousandEventsLeaveNoLocalReferenceBehind) {
    const std::size_t since = testvm::output().size();
    onAttachedThread([](JNIEnv*) {
        for (int i = 0; i < 2500; ++i) {
            AnalyticWrapper::logViewItemChecked("map_scene_back");
            AnalyticWrapper::logEventValue("hero", "upgrade", "hero2", "3");
            AnalyticWrapper::logLevelComplete("L", "V", "H", "lvl_coins", "12", "1");
            AnalyticWrapper::logScreen("screen_map");
        }
        AdvWrapper::showInterstitial();
        NativeAlert::show("title", "message", "ok");
    });
    EXPECT_FALSE(leakWarned(since)) << testvm::output();
    EXPECT_EQ(calls().size(), 10001u);
    EXPECT_EQ(testvm::alertsShown().size(), 1u);
}
