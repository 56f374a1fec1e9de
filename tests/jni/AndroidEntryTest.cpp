#include "JniTestFixture.h"

#include "app/GameApplication.h"
#include "base/UniResourcesHelper.h"
#include "host/jni/AndroidEntry.h"
#include "resources/Localization.h"
#include "support/ScopedEnv.h"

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

// The events of the calls (the screens shown left out).
std::vector<std::string> methodsAndActions(const Calls& calls) {
    std::vector<std::string> result;
    for (const auto& call : calls)
        if (call.at(0) != "sendView")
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
    // The splash screen is shown between the opening and the pause.
    ASSERT_EQ(recorded.size(), 4u);
    EXPECT_EQ(recorded[1], (std::vector<std::string>{"sendView", "screen_splash"}));
    EXPECT_EQ(recorded[2][3], "java.util.HashMap");
    EXPECT_EQ(recorded[2][4].rfind("{time=", 0), 0u) << recorded[2][4];
}

TEST_F(AndroidEntryTest, TheDeviceLanguageIsTheJavaSides) {
    const testkit::ScopedEnv lang{"LANG", "fr_FR.UTF-8"};
    const testkit::ScopedEnv all{"LC_ALL", ""};
    const testkit::ScopedEnv messages{"LC_MESSAGES", ""};
    Java_org_bounce_arena_AppActivity_nativeInit(env, activity.get(), 720, 1280);
    EXPECT_EQ(engine::Application::getInstance()->getCurrentLanguageCode(), "de");
    EXPECT_EQ(Localization::currentLanguageCode(), "de");

    // An activity that cannot say leaves the choice to the locale settings.
    for (const char* other : {"org/bounce/test/BareActivity", "org/bounce/test/ThrowingActivity"}) {
        SCOPED_TRACE(other);
        useActivity(other);
        Java_org_bounce_arena_AppActivity_nativeInit(env, activity.get(), 720, 1280);
        EXPECT_EQ(engine::Application::getInstance()->getCurrentLanguageCode(), "fr");
    }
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
