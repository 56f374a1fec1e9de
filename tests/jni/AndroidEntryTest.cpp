#include "JniTestFixture.h"

#include "app/GameApplication.h"
#include "app/UniResourcesHelper.h"
#include "platform/jni/AndroidEntry.h"

#include "engine/files/FileUtils.h"
#include "engine/scene/Director.h"

namespace {

using Calls = std::vector<std::vector<std::string>>;

// The host activity's own calls, as the Android app makes them.
class AndroidEntryTest : public JniTest {
protected:
    void TearDown() override {
        engine::Director::destroyInstance();
        engine::FileUtils::getInstance().purge();
        JniTest::TearDown();
    }
};

std::vector<std::string> methodsAndActions(const Calls& calls) {
    std::vector<std::string> result;
    for (const auto& call : calls)
        result.push_back(call.at(0) + " " + call.at(1) + " " + call.at(2));
    return result;
}

TEST_F(AndroidEntryTest, ALaunchPauseAndResumeReachTheHostActivity) {
    Java_org_bounce_arena_AppActivity_nativeInit(env, activity.get(), 1080, 1920);
    Java_org_bounce_arena_AppActivity_nativeRender(env, activity.get(), 1.0f / 60.0f);
    EXPECT_NE(engine::Director::getInstance()->getRunningScene(), nullptr);
    EXPECT_EQ(UniResourcesHelper::getInstance()->getDesignedSize(), 720);

    Java_org_bounce_arena_AppActivity_nativeOnPause(env, activity.get());
    EXPECT_FALSE(engine::Director::getInstance()->isAnimating());
    Java_org_bounce_arena_AppActivity_nativeOnResume(env, activity.get());
    EXPECT_TRUE(engine::Director::getInstance()->isAnimating());

    const Calls recorded = calls();
    EXPECT_EQ(methodsAndActions(recorded),
              (std::vector<std::string>{"sendEvent common app_open", "sendCustomEvent common app_close",
                                        "sendEvent common app_open"}));
    EXPECT_EQ(recorded[1][3], "java.util.HashMap");
    EXPECT_EQ(recorded[1][4].rfind("{time=", 0), 0u) << recorded[1][4];
}

TEST_F(AndroidEntryTest, ANewSurfaceReplacesTheApplication) {
    // The first application is deleted (the sanitizer build sees any later use of it).
    Java_org_bounce_arena_AppActivity_nativeInit(env, activity.get(), 720, 1280);
    Java_org_bounce_arena_AppActivity_nativeInit(env, activity.get(), 1440, 2560);

    EXPECT_NE(dynamic_cast<GameApplication*>(engine::Application::getInstance()), nullptr);
    // The profile is the one of the new surface.
    EXPECT_EQ(UniResourcesHelper::getInstance()->getDesignedSize(), 1440);
}

} // namespace
